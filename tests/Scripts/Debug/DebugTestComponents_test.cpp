#include <gtest/gtest.h>

#include "Platform/Core/Transform.h"
#include "Platform/Serialization/Json.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(DebugFirstPrizeScript, StandsThreeUnitsAheadOnTheNearestOfEightDirections) {
  const struct {
    float yaw;  // degrees about Y; 0 faces +Z
    Vector3 offset;
  } cases[] = {
      {90, {3, 0, 0}},
      {29, {0, 0, 3}},  // forward (0.48, 0, 0.87): the nearer axis wins
      {45, {3, 0, 3}},
      {-135, {-3, 0, -3}},
  };
  for (const auto& k : cases) {
    test::TestWorld w;
    w.LoadJson(Json{{"objects",
                     {{{"id", "prize"}, {"position", {10, 2, -4}}, {"rotation", {0, k.yaw, 0}}},
                      {{"id", "marker"}, {"components", {{{"type", "DebugFirstPrizeScript"}, {"first", "prize"}}}}}}}}
                   .dump());
    w.Step();
    const Vector3 p = w.Object("marker").transform().position() - Vector3(10, 2, -4);
    EXPECT_NEAR(p.x, k.offset.x, 1e-5) << k.yaw;
    EXPECT_NEAR(p.y, k.offset.y, 1e-5) << k.yaw;
    EXPECT_NEAR(p.z, k.offset.z, 1e-5) << k.yaw;
  }
}

// A camera looking along +Z at a notebook 6 units ahead; the test clickable at the origin.
std::string ClickScene(float playerZ) {
  return Json{{"objects",
               {{{"id", "camera"}, {"tag", "MainCamera"}, {"position", {0, 5, 0}}, {"components", {{{"type", "Camera"}}}}},
                {{"id", "nb"}, {"tag", "Notebook"}, {"position", {0, 5, 6}},
                 {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}}}}},
                {{"id", "player"}, {"tag", "Player"}, {"position", {0, 0, playerZ}}},
                {{"id", "sound"}, {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}}}},
                {{"id", "clickable"},
                 {"components",
                  {{{"type", "ClickableTest"}, {"test", "sound"}, {"testHit", "Sounds/Effects/TestHit.wav"}}}}}}}}
      .dump();
}

TEST(ClickableTest, ANotebookClickedWithThePlayerNearTheTestObjectRemovesIt) {
  const struct {
    float playerZ;
    float pointerX;  // the notebook is at the centre of the 1280 x 720 screen
    bool removed;
  } cases[] = {
      {9.5f, 640, true},   // the player is near the test object, though far from nothing in particular
      {10, 640, false},    // 10 is not within
      {0, 100, false},     // the click missed the notebook
  };
  for (const auto& k : cases) {
    test::TestWorld w;
    w.LoadJson(ClickScene(k.playerZ));
    w.Pointer(k.pointerX, 360);
    w.Step();
    SceneObject& clickable = w.Object("clickable");
    w.Key(MouseButtonKey(0), true);
    w.Step();
    EXPECT_EQ(!clickable.activeSelf(), k.removed) << k.playerZ << " " << k.pointerX;
    EXPECT_EQ(w.sounds().size(), k.removed ? 1u : 0u);
  }
}

TEST(MoveTest, SlidesATenthAFrameWhateverTheFrameTime) {
  test::TestWorld w;
  w.LoadJson(R"({"objects": [{"id": "slider", "position": [1, 2, 3], "components": [{"type": "MoveTest"}]}]})");
  w.Step(1, 0.01f);
  w.Step(1, 0.3f);
  const Vector3 p = w.Object("slider").transform().position();
  EXPECT_NEAR(p.x, 1.2f, 1e-5);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(p.z, 3);
}

}  // namespace
}  // namespace zudav
