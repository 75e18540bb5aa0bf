#include <gtest/gtest.h>

#include "Platform/Core/Engine.h"
#include "Platform/Serialization/SceneFile.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Scene files under tests/data/baddata/Scenes that the loader must refuse with one line naming
// the file and the place.
TEST(RefusedScenes, EachIsRefusedNamingItsPlace) {
  struct Case {
    const char* scene;
    std::string place;   // what follows the assets folder in the message
    std::string reason;  // a part of the reason
  };
  const Case cases[] = {
      {"NullPlayerController", "Scenes/NullPlayerController.json:3: object \"player\", field \"gc\"",
       "PlayerScript cannot work without it"},
      {"CameraWithoutPlayer", "Scenes/CameraWithoutPlayer.json:2: object \"camera\", field \"player\"",
       "CameraScript_Simple cannot work without it"},
      {"UnderlinerWithoutText", "Scenes/UnderlinerWithoutText.json:3: object \"label\", field \"text\"",
       "TextUnderliner cannot work without it"},
      // Read up to the NUL, the file would be taken for its first part alone.
      {"TrailingNul", "Scenes/TrailingNul.json:4", "a NUL byte"},
      // Four prefabs of 3 KB that instantiate each other 10 x 10 x 10 x 100 times.
      {"PrefabFanOut", "Prefabs/FanOutD.json:1: object \"leaf0\"",
       "the scene would hold more than 100000 objects, counting those its prefab instances add"},
  };
  test::TestWorld world;
  world.UseAssets(ZUDAV_TEST_DATA "/baddata");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    try {
      LoadSceneFile(c.scene);
      ADD_FAILURE() << "loaded";
    } catch (const SceneLoadError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      EXPECT_NE(message.find("/baddata/" + c.place + ": "), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

// A scene setting or navigation value that cannot be used is logged, naming the file and line, and
// the scene loads.
TEST(RefusedScenes, ASettingThatCannotBeUsedIsLoggedWithItsPlace) {
  struct Case {
    const char* scene;
    LogType type;
    std::string message;
  };
  const Case cases[] = {
      {"UnknownSetting", LogType::Warning, "Scenes/UnknownSetting.json:3: unknown scene setting \"fogDensty\""},
      {"BadNavigation", LogType::Warning, "Scenes/BadNavigation.json:3: navigation: unknown setting \"agentRadus\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    test::TestWorld world;
    world.UseAssets(ZUDAV_TEST_DATA "/baddata");
    world.engine().ActivateScene(LoadSceneFile(c.scene));
    world.Step();
    ASSERT_EQ(world.CountLog(c.type), 1);
    for (const test::LoggedLine& line : world.log())
      if (line.type == c.type) EXPECT_NE(line.message.find("/baddata/" + c.message), std::string::npos) << line.message;
  }
}

}  // namespace
}  // namespace zudav
