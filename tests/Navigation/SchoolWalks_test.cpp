// Agents walk between every two wander locations of the school (29 × 28 walks, one test for each
// starting point), with the teacher's settings, and must get there without ever standing still.
#include <gtest/gtest.h>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Navigation/NavAgent.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr int kLocations = 29;
constexpr int kSecond = 60;

class SchoolWalks : public ::testing::TestWithParam<int> {};

TEST_P(SchoolWalks, ReachEveryOtherWanderLocationWithoutStandingStill) {
  test::TestWorld world;
  world.engine().LoadSceneNow("School");
  world.Step();
  std::vector<Vector3> locations;
  for (int i = 0; i < kLocations; ++i)
    locations.push_back(world.Object("WanderLocation" + std::to_string(i)).transform().position());
  SceneObject& walker = world.scene().CreateObject("walker");
  NavAgent& agent = walker.AddComponent<NavAgent>();
  agent.speed = 11.5f;
  agent.acceleration = 400;
  agent.angularSpeed = 720;
  agent.baseOffset = 4;
  // The swinging doors of the starting hallway are locked until then.
  world.Object("Game Controller").GetComponent<GameControllerScript>()->notebooks = 2;
  world.Step(2);

  const int from = GetParam();
  for (int to = 0; to < kLocations; ++to) {
    if (to == from) continue;
    SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
    ASSERT_TRUE(agent.Warp(locations[from]));
    agent.SetDestination(locations[to]);
    // Once a second it must have got half a unit further, until it arrives.
    Vector3 mark = walker.transform().position();
    int frames = 0;
    for (; agent.hasPath() && frames < 120 * kSecond; ++frames) {
      world.Step();
      if (frames % kSecond == kSecond - 1) {
        const Vector3 at = walker.transform().position();
        ASSERT_GT(glm::length(at - mark), 0.5f) << "it stands still at " << at.x << ", " << at.z;
        mark = at;
      }
    }
    EXPECT_FALSE(agent.hasPath());
    const Vector3 end = walker.transform().position();
    EXPECT_LT(glm::length(Vector2(end.x - locations[to].x, end.z - locations[to].z)), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(FromEachLocation, SchoolWalks, ::testing::Range(0, kLocations));

}  // namespace
}  // namespace zudav
