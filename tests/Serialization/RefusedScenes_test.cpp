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
    std::string place;   // what follows the folder in the message
    std::string reason;  // a part of the reason
  };
  const Case cases[] = {
      {"NullPlayerController", "NullPlayerController.json:3: object \"player\", field \"gc\"",
       "PlayerScript cannot work without it"},
      {"CameraWithoutPlayer", "CameraWithoutPlayer.json:2: object \"camera\", field \"player\"",
       "CameraScript_Simple cannot work without it"},
      {"UnderlinerWithoutText", "UnderlinerWithoutText.json:3: object \"label\", field \"text\"",
       "TextUnderliner cannot work without it"},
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
      EXPECT_NE(message.find("/baddata/Scenes/" + c.place + ": "), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace zudav
