// Agents walk between wander locations of the school with the teacher's settings and must get
// there without ever standing still: every pair of the 29 (one test for each starting point) in
// the normal build. The sanitizer build runs too slowly for 812 walks; there it walks the one that
// once froze, out of the room behind the door at (105, 0, -80).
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

struct Walks {
  int from;
  std::vector<int> to;
};

void PrintTo(const Walks& w, std::ostream* out) { *out << "from " << w.from; }

class SchoolWalks : public ::testing::TestWithParam<Walks> {};

TEST_P(SchoolWalks, ReachTheirWanderLocationWithoutStandingStill) {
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
  // The swinging doors of the starting hallway open from the second notebook on.
  world.Object("Game Controller").GetComponent<GameControllerScript>()->notebooks = 2;
  world.Step(2);

  const int from = GetParam().from;
  for (int to : GetParam().to) {
    SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
    ASSERT_TRUE(agent.Warp(locations[from]));
    agent.SetDestination(locations[to]);
    // Once a second it must have got half a unit further, until it arrives.
    Vector3 mark = walker.transform().position();
    for (int frames = 0; agent.hasPath() && frames < 120 * kSecond; ++frames) {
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

std::vector<Walks> AllWalks() {
  std::vector<Walks> all;
  for (int from = 0; from < kLocations; ++from) {
    all.push_back({from, {}});
    for (int to = 0; to < kLocations; ++to)
      if (to != from) all.back().to.push_back(to);
  }
  return all;
}

#ifdef NDEBUG
INSTANTIATE_TEST_SUITE_P(School, SchoolWalks, ::testing::ValuesIn(AllWalks()));
#else
INSTANTIATE_TEST_SUITE_P(School, SchoolWalks, ::testing::Values(Walks{26, {4}}));
#endif

}  // namespace
}  // namespace zudav
