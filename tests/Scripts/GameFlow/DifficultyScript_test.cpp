#include <gtest/gtest.h>

#include <optional>

#include "Platform/Prefs/PrefsStore.h"
#include "Platform/Serialization/PropertyPath.h"
#include "Platform/Serialization/SceneFile.h"
#include "Scripts/Menus/Settings.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Two voices whose volumes the levels set; the hard level also names an object the scene lacks.
const char* kScene = R"({"objects": [
  {"id": "gc", "name": "Controller", "components": [{"type": "DifficultyScript",
    "easy": {"Teacher/AudioSource.volume": 0.25, "Robot/AudioSource.volume": 0.5},
    "normal": {"Teacher/AudioSource.volume": 0.75, "Robot/AudioSource.volume": 0.75},
    "hard": {"Nobody/AudioSource.volume": 0.1, "Teacher/AudioSource.volume": 1}}]},
  {"id": "teacher", "name": "Teacher", "components": [{"type": "AudioSource", "volume": 0.6, "playOnAwake": false}]},
  {"id": "robot", "name": "Robot", "active": false,
   "components": [{"type": "AudioSource", "volume": 0.6, "playOnAwake": false}]}
]})";

TEST(Difficulty, TheStoredLevelsPresetIsWrittenAsTheSceneWakes) {
  struct Case {
    std::optional<int> stored;  // "Difficulty" in the store
    float teacher, robot;
    int errors;
  };
  const Case cases[] = {
      {0, 0.25f, 0.5f, 0},
      {1, 0.75f, 0.75f, 0},
      {std::nullopt, 0.75f, 0.75f, 0},  // a store from before the levels plays Normal
      {7, 0.75f, 0.75f, 0},             // so does a level that is none
      // What the scene lacks is told once; the rest of the preset still applies.
      {2, 1, 0.6f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
    test::TestWorld world;
    if (c.stored) world.prefs().SetInt("Difficulty", *c.stored);
    world.LoadJson(kScene, "School");
    // Set before the first frame: an object still inactive (the characters before the chase) too.
    EXPECT_FLOAT_EQ(PropertyPath::Value("Teacher/AudioSource.volume").Read().get<float>(), c.teacher);
    EXPECT_FLOAT_EQ(PropertyPath::Value("Robot/AudioSource.volume").Read().get<float>(), c.robot);
    EXPECT_EQ(world.CountLog(LogType::Error), c.errors);
  }
}

TEST(Difficulty, APresetOfTheWrongFormFailsTheLoad) {
  for (const char* preset : {R"([1, 2])", R"({"Teacher/AudioSource": 1})", R"({"NoSuchType.volume": 1})"}) {
    SCOPED_TRACE(preset);
    test::TestWorld world;
    EXPECT_THROW(world.LoadJson(std::string(R"({"objects": [{"id": "gc", "components": [{"type": "DifficultyScript", "easy": )") +
                                    preset + "}]}]}"),
                 SceneLoadError);
  }
}

TEST(Difficulty, EachLevelKeepsItsOwnHighScoreAndNormalKeepsTheOldKey) {
  test::TestWorld world;
  const std::pair<int, const char*> levels[] = {{0, "HighBooksEasy"}, {1, "HighBooks"}, {2, "HighBooksHard"}};
  for (const auto& [level, key] : levels) {
    world.prefs().SetInt("Difficulty", level);
    EXPECT_EQ(settings::HighScoreKey("HighBooks"), key);
    EXPECT_EQ(settings::HighScoreKey("HighBooks55"), std::string("HighBooks55") + (key + 9));
  }
}

}  // namespace
}  // namespace zudav
