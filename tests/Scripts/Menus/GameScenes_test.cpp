// The game's own scenes, as a player meets them.
#include <gtest/gtest.h>

#include "Platform/Presence/Presence.h"
#include "Platform/Prefs/Prefs.h"
#include "Presence/FakeDiscord.h"
#include "Scripts/Menus/MenuClicks.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

const char* kScenes[] = {"Warning", "MainMenu", "School", "GameOver", "Results", "Secret",
                         "ArabaKazasıNormal", "ArabaKazasıKötüSon"};

struct GameScenesTest : ::testing::Test {
  test::TestWorld world;

  // The extra frame lets the scene's components start before a test looks at them or sends input.
  void Load(const char* scene) {
    world.engine().LoadSceneNow(scene);
    world.Step();
  }
};

TEST_F(GameScenesTest, EverySceneRunsCleanlyAndSaysWhereThePlayerIs) {
  test::RuntimeFolder folder;
  // The fake listens in the temporary folder, so it must exist before Presence is asked to
  // connect. Folder and fake both outlive the loop over the scenes.
  test::FakeDiscord discord(folder.path());
  Presence::SetApplicationId("1234");
  ASSERT_TRUE(Presence::exists());
  ASSERT_TRUE(discord.Accept());
  // Read hands over the messages that have arrived, so taking the handshake here keeps it out of
  // the first scene's activity.
  discord.Read();  // the handshake
  discord.Ready();
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    Load(scene);
    // With the frame in Load this makes 300 frames for each scene.
    world.Step(299);
    auto sent = discord.Read();
    // Needed before sent.back(), which has no meaning on an empty list. The last message counts,
    // as a scene may report more than once.
    ASSERT_FALSE(sent.empty());
    const auto& activity = sent.back().body["args"]["activity"];
    EXPECT_FALSE(activity.value("details", "").empty());
    EXPECT_FALSE(activity.value("state", "").empty());
  }
  // Covers the whole run: a warning or error from one scene fails the test even if that scene's
  // activity was right.
  for (const auto& line : world.log()) EXPECT_EQ(line.type, LogType::Info) << line.message;
}

TEST_F(GameScenesTest, TheWarningLeadsToTheMenuAndTheMenuIntoAGame) {
  const std::pair<const char*, const char*> starts[] = {{"storyButton", "story"}, {"endlessButton", "endless"}};
  for (auto [button, mode] : starts) {
    SCOPED_TRACE(mode);
    Load("Warning");
    world.Step(10);
    world.Key(KeyCode::Space, true);
    world.Step();
    // The key is released before the second round, which needs a fresh press to leave the warning
    // again.
    world.Key(KeyCode::Space, false);
    ASSERT_EQ(world.scene().name(), "MainMenu");
    world.Step();
    test::ClickOn(world, button);
    // The game scene is loaded in the background and arrives a frame or more after the click.
    world.Step(2);
    EXPECT_EQ(world.scene().name(), "School");
    EXPECT_EQ(Prefs::GetString("CurrentMode"), mode);
  }
}

TEST_F(GameScenesTest, TheGameOverScreenReturnsToTheMenu) {
  // The seed has to be set before the scene loads, since the picture is chosen at random from then
  // on.
  world.Seed(1);  // an ordinary picture (the rare one closes the game instead)
  Load("GameOver");
  // Five seconds at 60 frames a second, and one frame over for the change of scene.
  world.Step(60 * 5 + 1);
  EXPECT_EQ(world.scene().name(), "MainMenu");
}

}  // namespace
}  // namespace zudav
