// The simple controller, on a floor, driven by the named axes and the "Run" button.
#include "Scripts/Player/PlayerMovement.h"

#include <gtest/gtest.h>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Prefs/Prefs.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Walks at 10, runs at 20; running drains 20 a second, standing refills 10 a second, up to 100.
const char* kHall = R"({"objects": [
  {"id": "floor", "static": true, "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [300, 1, 300]}]},
  {"id": "walker", "position": [0, 1.05, 0], "components": [
    {"type": "CharacterController", "radius": 0.5, "height": 2},
    {"type": "PlayerMovement", "cc": "walker", "walkSpeed": 10, "runSpeed": 20, "staminaDrop": 20,
     "staminaRise": 10, "staminaMax": 100}]}]})";

// Owns a world with one walker on a floor, already stepped once so that the controller has
// started.
struct Hall {
  // `timeScale` is what the scene before left; `sensitivity` the stored one (none when negative).
  explicit Hall(float timeScale = 1, float sensitivity = -1) {
    // Both values are set before the scene loads, because the controller has to find them when it
    // starts.
    Time::timeScale = timeScale;
    if (sensitivity >= 0) Prefs::SetFloat("MouseSensitivity", sensitivity);
    world.LoadJson(kHall);
    world.Step(1, kFrame);
  }
  PlayerMovement& pm() { return *world.Object("walker").GetComponent<PlayerMovement>(); }
  Vector3 Moved(float seconds) {
    const Vector3 start = world.Object("walker").transform().position();
    world.StepSeconds(seconds, kFrame);
    const Vector3 d = world.Object("walker").transform().position() - start;
    // Height is dropped, so settling onto the floor does not count as movement.
    return {d.x, 0, d.z};
  }
  test::TestWorld world;
};

TEST(SimpleController, MovesInProportionToTheSticksAndNeverFasterDiagonally) {
  struct Case {
    const char* name;
    float forward, strafe;
    bool run;
    Vector3 perSecond;
  };
  // Two full sticks still give a speed of 10, split as 10 / 1.414, about 7.07 along each axis.
  const float d = 10 / std::sqrt(2.0f);
  const Case cases[] = {
      {"full forward", 1, 0, false, {0, 0, 10}},
      {"half forward: half speed", 0.5f, 0, false, {0, 0, 5}},
      {"diagonal", 1, 1, false, {d, 0, d}},
      {"running", 1, 0, true, {0, 0, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h;
    h.world.Axis("Forward", c.forward);
    h.world.Axis("Strafe", c.strafe);
    h.world.Button("Run", c.run);
    // One frame with the new input passes before measuring, so the start is not part of the
    // distance.
    h.world.Step(1, kFrame);
    EXPECT_LT(glm::length(h.Moved(1) - c.perSecond), 0.3f);
  }
}

TEST(SimpleController, StaminaDrainsOnlyWhileRunningAndRefillsOnlyStandingStill) {
  Hall h;
  EXPECT_FLOAT_EQ(h.pm().stamina, 100);
  h.world.Axis("Forward", 1);
  h.Moved(1);
  EXPECT_FLOAT_EQ(h.pm().stamina, 100) << "walking costs nothing";
  h.world.Button("Run", true);
  h.Moved(2);
  // Two seconds at 20 a second take 100 down to 60. Four more would cost 80, so the value must
  // stop at exactly 0.
  EXPECT_NEAR(h.pm().stamina, 60, 1);
  h.Moved(4);
  EXPECT_EQ(h.pm().stamina, 0);
  EXPECT_LT(std::abs(glm::length(h.Moved(1)) - 10), 0.3f) << "out of breath: walks though Run is held";
  EXPECT_EQ(h.pm().stamina, 0);
  h.world.Button("Run", false);
  h.Moved(1);
  EXPECT_EQ(h.pm().stamina, 0) << "walking does not refill";
  h.world.Axis("Forward", 0);
  // The first frame without input is left out of the measured refill; two seconds at 10 a second
  // then give 20.
  h.world.Step(1, kFrame);
  h.Moved(2);
  EXPECT_NEAR(h.pm().stamina, 20, 0.5f);
}

TEST(SimpleController, StartsTimeAgainAndTurnsByTheMousePerSecond) {
  // Time starts stopped, as a paused scene would leave it, and must run again after the first
  // frame. An axis of 1 at sensitivity 90 then turns 90 degrees in a second, whatever the number
  // of frames.
  Hall h(0, 90);
  EXPECT_EQ(Time::timeScale, 1);
  h.world.Axis("Mouse X", 1);
  h.world.StepSeconds(1, kFrame);
  EXPECT_NEAR(h.world.Object("walker").transform().eulerAngles().y, 90, 0.5f);
}

}  // namespace
}  // namespace zudav
