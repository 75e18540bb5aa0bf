/*
 * Runs one body for a second of physics steps in a scene with a wall and a floor, and compares how
 * far it has moved from its start. The cases differ in the body's components and in the time
 * scale.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(Rigidbody, PhysicsStepAppliesVelocity) {
  struct Case {
    const char* name;
    // One or more component entries separated by commas, pasted into the body's component list.
    const char* body;
    float timeScale;
    Vector3 expected;  // after one second of frames
  };
  // A wall at x = 3 (face at 2.5) and a floor whose top is at y = -0.5.
  const std::vector<Case> cases = {
      {"velocity", R"({"type": "Rigidbody", "useGravity": false, "velocity": [2, 0, 1]})", 1, {2, 0, 1}},
      {"kinematic stays", R"({"type": "Rigidbody", "isKinematic": true, "velocity": [2, 0, 0]})", 1, {0, 0, 0}},
      {"stopped time", R"({"type": "Rigidbody", "useGravity": false, "velocity": [2, 0, 0]})", 0, {0, 0, 0}},
      {"solid body stops at the wall", R"({"type": "Rigidbody", "useGravity": false, "velocity": [5, 0, 0]}, {"type": "BoxCollider"})",
       1, {2, 0, 0}},
      {"trigger body passes through", R"({"type": "Rigidbody", "useGravity": false, "velocity": [5, 0, 0]}, {"type": "BoxCollider", "isTrigger": true})",
       1, {5, 0, 0}},
      {"falls and rests on the floor", R"({"type": "Rigidbody"}, {"type": "SphereCollider"})", 1, {0, -0.5f, 0}},
      {"falls without a collider", R"({"type": "Rigidbody"})", 1, {0, -9.81f * 0.5f * 51 / 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    world.LoadJson(std::string(R"({"objects": [
      {"id": "body", "position": [0, 0.5, 0], "components": [)") + c.body + R"(]},
      {"id": "wall", "position": [3, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 10, 10]}]},
      {"id": "floor", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]}
    ]})");
    Time::timeScale = c.timeScale;
    world.Step(50, Time::fixedDeltaTime);
    // The scale is shared state, so it is put back before the next case loads its world.
    Time::timeScale = 1;
    const Vector3 p = world.Object("body").transform().position() - Vector3(0, 0.5f, 0);
    EXPECT_NEAR(p.x, c.expected.x, 0.03f);
    EXPECT_NEAR(p.y, c.expected.y, 0.03f);
    EXPECT_NEAR(p.z, c.expected.z, 0.03f);
  }
}

}  // namespace
}  // namespace zudav
