// The game's own scenes, as a player meets them.
#include <gtest/gtest.h>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Presence/Presence.h"
#include "Platform/Prefs/Prefs.h"
#include "Presence/FakeDiscord.h"
#include "Platform/Core/Screen.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scripts/Effects/CaptionScript.h"
#include "Scripts/Menus/MenuClicks.h"
#include "Version.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Scene names as the loader knows them. The tests that use this list run through it in one world,
// so each scene follows directly on the one before.
const char* kScenes[] = {"Warning", "MainMenu", "School", "GameOver", "Results", "Secret",
                         "ArabaKazasıNormal", "ArabaKazasıKötüSon"};

struct GameScenesTest : ::testing::Test {
  test::TestWorld world;

  // The extra frame lets the scene's scripts run once before a test looks at anything.
  void Load(const char* scene) {
    world.engine().LoadSceneNow(scene);
    world.Step();
  }
};

TEST_F(GameScenesTest, EverySceneRunsCleanlyAndSaysWhereThePlayerIs) {
  test::RuntimeFolder folder;
  // The fake is listening before the application id is set, so that there is something to connect
  // to. The handshake is then read away, to keep it from being mistaken for an activity, before
  // the fake answers that it is ready.
  test::FakeDiscord discord(folder.path());
  Presence::SetApplicationId("1234");
  ASSERT_TRUE(Presence::exists());
  ASSERT_TRUE(discord.Accept());
  discord.Read();  // the handshake
  discord.Ready();
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    Load(scene);
    // With the frame in Load() this makes 300 per scene; only the latest message is then examined.
    world.Step(299);
    auto sent = discord.Read();
    ASSERT_FALSE(sent.empty());
    const auto& activity = sent.back().body["args"]["activity"];
    EXPECT_FALSE(activity.value("details", "").empty());
    EXPECT_FALSE(activity.value("state", "").empty());
  }
  // The log spans all the scenes, so a single warning or error in any of them fails here with its
  // text.
  for (const auto& line : world.log()) EXPECT_EQ(line.type, LogType::Info) << line.message;
}

TEST_F(GameScenesTest, EveryVoiceShowsItsCaptionWithCaptionsOn) {
  Prefs::SetInt("Captions", 1);
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    Load(scene);
    const Vector3 ears = FindObjectOfType<AudioListener>()->transform().position();
    for (AudioSource* source : FindObjectsOfType<AudioSource>()) {
      if (!source->clip || !source->clip->path.starts_with("Sounds/Voices/")) continue;
      SCOPED_TRACE(source->clip->path);
      const std::optional<Caption> caption = LoadCaption(source->clip->path);
      ASSERT_TRUE(caption);
      // LoadCaption gives a single caption, so the presence of the Turkish one is checked in the
      // file's raw text.
      EXPECT_NE(Assets::ReadText(CaptionPath(source->clip->path)).find("\"tr\""), std::string::npos) << "in Turkish too";
      auto* captions = FindObjectOfType<CaptionScript>();
      ASSERT_TRUE(captions);
      source->transform().SetPosition(ears);  // within any caption's range
      source->Play();
      world.Step();
      // Searched for within the text, which need not hold this caption alone.
      EXPECT_NE(captions->captionText->text.find(caption->text), std::string::npos);
      source->Stop();
    }
  }
}

TEST_F(GameScenesTest, TheWarningLeadsToTheMenuAndTheMenuIntoAGame) {
  const std::pair<const char*, const char*> starts[] = {{"storyButton", "story"}, {"endlessButton", "endless"}};
  for (auto [button, mode] : starts) {
    SCOPED_TRACE(mode);
    Load("Warning");
    world.Step(10);
    world.Key(KeyCode::Space, true);
    world.Step();
    world.Key(KeyCode::Space, false);
    ASSERT_EQ(world.scene().name(), "MainMenu");
    world.Step();
    // Story asks for the level first, and keeps it for the next game.
    if (mode == std::string("story")) test::StartStory(world, "storyHard");
    else test::ClickOn(world, button);
    world.Step(2);
    EXPECT_EQ(world.scene().name(), "School");
    EXPECT_EQ(Prefs::GetString("CurrentMode"), mode);
    // Story must come first in the list: it stores level 2, and the endless round then checks that
    // the level is still there. The fallback of 1 makes a missing entry fail.
    EXPECT_EQ(Prefs::GetInt("Difficulty", 1), 2);
  }
}

TEST_F(GameScenesTest, TheMenuShowsTheVersionInACorner) {
  Load("MainMenu");
  const RectTransform& corner = *world.Object("version").GetComponent<RectTransform>();
  // The two literals are joined at compile time, so ZUDAV_VERSION has to be a string literal.
  EXPECT_EQ(world.Object("version").GetComponent<Text>()->text, "v" ZUDAV_VERSION);
  // The centre must lie in the right quarter and, by the next check, in the top tenth of the
  // screen.
  EXPECT_GT(corner.screenRect().center().x, Screen::width * 0.75f);
  EXPECT_GT(corner.screenRect().center().y, Screen::height * 0.9f) << "at the top (y up)";
}

TEST_F(GameScenesTest, TheGameOverScreenReturnsToTheMenu) {
  world.Seed(1);  // an ordinary picture (the rare one closes the game instead)
  Load("GameOver");
  // Five seconds at 60 frames each, and one frame more for the change of scene.
  world.Step(60 * 5 + 1);
  EXPECT_EQ(world.scene().name(), "MainMenu");
}

}  // namespace
}  // namespace zudav
