#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zudav
