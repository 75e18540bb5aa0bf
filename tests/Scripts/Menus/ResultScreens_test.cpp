/*
 * Plays the game-over, win and score screens as small JSON scenes and checks what they show and
 * when they move on or ask to quit. The fixture keeps one world for a whole test, so a test that
 * loads several scenes carries the stored preferences and the log from one to the next. Each test
 * loads a scene, steps it and then reads its objects. Times are counted in frames, sixty to the
 * second.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Transform.h"
#include "Platform/Picture/Sprite.h"
#include "Platform/Prefs/PrefsStore.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Five ordinary pictures and the rare one, told apart by their paths.
const char* kGameOver = R"({"objects": [
  {"id": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "picture", "components": [
      {"type": "RectTransform"}, {"type": "Image"},
      {"type": "AudioSource", "clip": "Sounds/Tone.wav", "playOnAwake": false},
      {"type": "GameOverScript", "LoadScene": "Next", "rare": "Pictures/Rare.png",
       "images": ["Pictures/Picture0.png", "Pictures/Picture1.png", "Pictures/Picture2.png",
                  "Pictures/Picture3.png", "Pictures/Picture4.png"]}]}]}
]})";

struct ResultScreensTest : ::testing::Test {
  test::TestWorld world;
  void SetUp() override { world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets"); }
  Image& Picture() { return *world.Object("picture").GetComponent<Image>(); }
  // Which picture the game-over screen chose with this seed: 0..4, or 5 for the rare one.
  int PictureFor(uint64_t seed) {
    // The seed goes in before the scene is loaded, so that the draw the screen makes as it starts
    // depends on this number alone. One step is enough for the picture to be chosen; the sprite is
    // read without a null check after it.
    world.Seed(seed);
    world.LoadJson(kGameOver, "GameOver");
    world.Step();
    const std::string& path = Picture().sprite->path;
    // The digit stands just before the four characters of ".png": in "Pictures/Picture3.png", 21
    // characters long, index 16 holds '3', which gives 3.
    return path.ends_with("Rare.png") ? 5 : path[path.size() - 5] - '0';
  }
};

TEST_F(ResultScreensTest, GameOverPicturesComeUpAsDrawnAndTheRareOneSeldom) {
  int count[6] = {};
  // Of 3000 draws about 31 are rare. The other 2969 or so split in shares of 1:2:2:2:1, about 371
  // for an end picture and 742 for a middle one.
  for (uint64_t seed = 1; seed <= 3000; ++seed) ++count[PictureFor(seed)];
  // The end pictures come up half as often as the middle ones; the rare one about once in 98.
  for (int middle : {1, 2, 3})
    for (int end : {0, 4}) {
      // The bounds are one and a half and two and a half times the end count, wide enough for
      // chance around the expected factor of two. With 371 they are 556 and 927.
      EXPECT_GT(count[middle], count[end] * 3 / 2);
      EXPECT_LT(count[middle], count[end] * 5 / 2);
    }
  EXPECT_GT(count[5], 10);
  EXPECT_LT(count[5], 60);
}

TEST_F(ResultScreensTest, AnOrdinaryPictureMovesOnAfterFiveSeconds) {
  // The search leaves its last scene loaded and one step old, so the test plays on with the
  // picture it was looking for.
  uint64_t seed = 1;
  while (PictureFor(seed) == 5) ++seed;
  // With the step already taken this makes 299 frames, just short of five seconds; the two below
  // carry it past 300.
  world.Step(60 * 5 - 2);
  EXPECT_EQ(world.scene().name(), "GameOver");
  world.Step(2);
  EXPECT_EQ(world.scene().name(), "Next");
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ResultScreensTest, TheRarePictureGrowsRedSoundsAndClosesTheGame) {
  uint64_t seed = 1;
  while (PictureFor(seed) != 5) ++seed;
  // Until five seconds are up the rare picture looks like any other, at its normal size.
  world.Step(60 * 5 - 2);
  EXPECT_EQ(world.Object("picture").transform().localScale(), Vector3(1));
  world.Step(2);
  EXPECT_EQ(world.Object("picture").transform().localScale(), Vector3(5, 5, 1));
  EXPECT_EQ(Picture().color, Color(1, 0, 0, 1));
  EXPECT_TRUE(world.Object("picture").GetComponent<AudioSource>()->isPlaying());
  // A second wait of five seconds starts when the picture grows. The scene name checked at the end
  // shows that the game quits from here instead of loading "Next".
  world.Step(60 * 5 - 2);
  EXPECT_FALSE(Application::quitRequested());
  world.Step(2);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(world.scene().name(), "GameOver");
}

TEST_F(ResultScreensTest, TheWinScreenClosesTheGameAfterTenSeconds) {
  world.LoadJson(R"({"objects": [{"id": "win", "components": [{"type": "YouWonScript"}]}]})");
  world.Step(60 * 10 - 1);
  EXPECT_FALSE(Application::quitRequested());
  world.Step(2);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ResultScreensTest, ScoresShowWhatTheStoreHolds) {
  const char* scene = R"({"objects": [
    {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "ScoreScript", "scoreText": "score", "text": "scoreText"}],
     "children": [
      {"id": "score", "active": false, "children": [
        {"id": "scoreText", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"}]}]},
      {"id": "best", "components": [
        {"type": "RectTransform"}, {"type": "Text", "text": "Endless mode"}, {"type": "EndlessTextScript", "text": "best"}]}]}
  ]})";
  struct Case {
    const char* mode;
    int currentBooks;
    // Empty means that the key is not stored at all, which must read as a high score of 0.
    std::optional<int> highBooks;
    // The score object is switched on in endless mode only; in the other modes its text keeps the
    // "?" from the scene.
    bool shown;
    const char* score;
    const char* best;
  };
  const Case cases[] = {
      {"endless", 12, 9, true, "Score:\n12 Notebooks", "Endless mode\nHigh Score: 9 Notebooks"},
      {"story", 12, std::nullopt, false, "?", "Endless mode\nHigh Score: 0 Notebooks"},
      {"", 0, 30, false, "?", "Endless mode\nHigh Score: 30 Notebooks"},
      // A hand-edited count below zero is no score: it is dropped, with a warning.
      {"endless", 3, -5, true, "Score:\n3 Notebooks", "Endless mode\nHigh Score: 0 Notebooks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The cases share one store, so a high score left by the case before would otherwise show up
    // where none is stored.
    world.prefs().DeleteAll();
    world.prefs().SetString("CurrentMode", c.mode);
    world.prefs().SetInt("CurrentBooks", c.currentBooks);
    if (c.highBooks) world.prefs().SetInt("HighBooks", *c.highBooks);
    // The log also runs on across the cases, so only the warnings added since this point count for
    // the case.
    const int warnings = world.CountLog(LogType::Warning);
    world.LoadJson(scene);
    world.Step();
    SceneObject* score = nullptr;  // inactive objects too, which the world's lookup skips
    for (auto& o : world.scene().objects())
      if (o->name == "score") score = o.get();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->activeSelf(), c.shown);
    EXPECT_EQ(score->GetComponentInChildren<Text>(true)->text, c.score);
    EXPECT_EQ(world.Object("best").GetComponent<Text>()->text, c.best);
    // With -5 stored, the key is gone afterwards, one warning is logged and the text shows 0. A
    // missing key also shows 0, but without a warning.
    const bool broken = c.highBooks && *c.highBooks < 0;
    EXPECT_EQ(world.prefs().HasKey("HighBooks"), c.highBooks && !broken);
    EXPECT_EQ(world.CountLog(LogType::Warning) - warnings, broken ? 1 : 0);
    EXPECT_EQ(world.prefs().GetInt("CurrentBooks"), c.currentBooks) << "the other keys stay";
  }
}

}  // namespace
}  // namespace zudav
