#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Navigation/NavObstacle.h"
#include "Platform/Serialization/Registry.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

// The wall of NavWalk.json spans x in [-10, 10] at z = 0, one unit thick; the agent's centre
// keeps its radius of half a unit away from it.
bool InsideWall(const Vector3& p) { return std::abs(p.x) < 10.5f - 0.05f && std::abs(p.z) < 1.0f - 0.05f; }
// The walkable area ends a radius from a wall, give or take the nav mesh's cells of 0.2.
constexpr float kEdgeSlack = 0.25f;

class NavWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(std::string(ZUDAV_TEST_DATA) + "/NavWalk.json");
    std::stringstream text;
    text << file.rdbuf();
    world.LoadJson(text.str(), "NavWalk");
    world.Step();
  }
  NavAgent& agent() { return *world.Object("agent").GetComponent<NavAgent>(); }
  Vector3 position() { return world.Object("agent").transform().position(); }
  // Steps until the agent has arrived (at most `seconds`), checking every frame.
  int WalkUntilArrived(float seconds, const std::function<void()>& everyFrame = [] {}) {
    int frames = 0;
    for (; frames < seconds * 60 && (agent().hasPath() || glm::length(agent().velocity()) > 1e-3f); ++frames) {
      world.Step();
      everyFrame();
    }
    return frames;
  }

  test::TestWorld world;
};

TEST_F(NavWalk, WalksRoundTheWallAndStopsWithinItsStoppingDistance) {
  // As the runner sets it: through the registry, from JSON.
  const FieldInfo* field = Registry::Find("NavAgent")->FindField("destination");
  struct NoRefs : ReadContext {
    SceneObject* ResolveObject(const std::string&) override { return nullptr; }
  } context;
  field->read(agent(), Json::array({0, 0, 8}), context);
  EXPECT_TRUE(agent().hasPath());
  EXPECT_GT(agent().remainingDistance(), 2 * std::hypot(10.5f, 8.0f) - 1);
  EXPECT_LT(std::abs(agent().steeringTarget().x), 11.0f);
  EXPECT_GT(std::abs(agent().steeringTarget().x), 10.0f) << "the first corner is an end of the wall";

  float widest = 0, fastest = 0;
  const int frames = WalkUntilArrived(20, [&] {
    EXPECT_FALSE(InsideWall(position())) << position().x << ", " << position().z;
    widest = std::max(widest, std::abs(position().x));
    fastest = std::max(fastest, glm::length(agent().velocity()));
  });
  EXPECT_LT(frames, 20 * 60);
  EXPECT_GT(widest, 10.0f);
  EXPECT_NEAR(fastest, 6, 0.05f);
  EXPECT_LE(Flat(position(), {0, 0, 8}), 0.5f + 0.01f);
  EXPECT_GE(Flat(position(), {0, 0, 8}), 0.4f) << "it stops as soon as it is within its stopping distance";
  EXPECT_NEAR(position().y, 1, 0.25f) << "its base offset above the floor";
  EXPECT_FALSE(agent().hasPath());
  EXPECT_EQ(agent().velocity(), Vector3(0));
  EXPECT_GT(world.Object("agent").transform().forward().z, 0.5f) << "it faces the way it last walked";
}

TEST_F(NavWalk, TurnsTowardsWhereItWalksAtItsAngularSpeed) {
  // Facing north (+z), sent east (+x): a positive yaw, 720 degrees a second, 12 a frame.
  agent().Warp({12, 0, -8});
  agent().angularSpeed = 720;
  agent().SetDestination({18, 0, -8});
  world.Step();
  EXPECT_NEAR(world.Object("agent").transform().eulerAngles().y, 12, 0.01f);
  world.Step(7);
  EXPECT_NEAR(world.Object("agent").transform().eulerAngles().y, 90, 0.01f);
  // Sent south (yaw 180) at 60 degrees a second: the short way round is on through 91.
  agent().angularSpeed = 60;
  agent().SetDestination({position().x, 0, -16});
  world.Step();
  EXPECT_NEAR(world.Object("agent").transform().eulerAngles().y, 91, 0.01f);
}

TEST_F(NavWalk, AutoBrakingSlowsDownBeforeTheEnd) {
  struct Case {
    bool braking;
    float speedOneUnitBefore;  // at most, when braking
  };
  // Braking at 8 units per second per second from 6, it needs 2.25 units to stop; one unit
  // before the end it is down to 4.
  for (const Case c : {Case{true, 4.1f}, Case{false, 6.0f}}) {
    SCOPED_TRACE(c.braking ? "braking" : "not braking");
    agent().Warp({15, 0, -8});
    agent().acceleration = 8;
    agent().autoBraking = c.braking;
    agent().stoppingDistance = 0;
    agent().SetDestination({15, 0, 8});
    float speedNearEnd = -1;
    WalkUntilArrived(10, [&] {
      if (speedNearEnd < 0 && Flat(position(), {15, 0, 8}) < 1) speedNearEnd = glm::length(agent().velocity());
    });
    if (c.braking) {
      EXPECT_LT(speedNearEnd, c.speedOneUnitBefore);
      EXPECT_NEAR(Flat(position(), {15, 0, 8}), 0, 0.01f);
    } else {
      EXPECT_NEAR(speedNearEnd, c.speedOneUnitBefore, 0.01f);
      EXPECT_NEAR(Flat(position(), {15, 0, 8}), 6 * 6 / (2 * 8.0f), 0.15f) << "arriving at full speed, it runs on";
    }
  }
}

TEST_F(NavWalk, AVelocitySetForAFrameMovesItInsteadOfItsSteering) {
  agent().Warp({15, 0, -8});
  agent().SetDestination({15, 0, 8});
  world.Step(30);
  const Vector3 before = position();
  agent().SetVelocity({-6, 0, 0});
  world.Step();
  EXPECT_NEAR(position().x - before.x, -0.1f, 1e-3f);
  EXPECT_NEAR(position().z, before.z, 1e-3f);
  EXPECT_NEAR(agent().velocity().x, -6, 1e-2f);
  // A push into the wall stops at the wall.
  agent().Warp({0, 0, -3});
  for (int i = 0; i < 60; ++i) {
    agent().SetVelocity({0, 0, 20});
    world.Step();
    EXPECT_FALSE(InsideWall(position()));
  }
  EXPECT_NEAR(position().z, -1, kEdgeSlack);
  // Unpushed, it walks its path again.
  agent().SetDestination({15, 0, 8});
  WalkUntilArrived(10);
  EXPECT_LE(Flat(position(), {15, 0, 8}), 0.51f);
}

TEST_F(NavWalk, WarpPutsItOnTheMeshWithoutAPath) {
  agent().SetDestination({0, 0, 8});
  world.Step(10);
  EXPECT_TRUE(agent().Warp({-15, 3, 12}));
  EXPECT_NEAR(Flat(position(), {-15, 0, 12}), 0, 1e-3f);
  EXPECT_NEAR(position().y, 1, 0.25f);
  EXPECT_FALSE(agent().hasPath());
  EXPECT_EQ(agent().velocity(), Vector3(0));
  world.Step(30);
  EXPECT_NEAR(Flat(position(), {-15, 0, 12}), 0, 1e-3f) << "a warp is no walk";
  // Into the wall: the nearest walkable point beside it.
  EXPECT_TRUE(agent().Warp({3, 0, 0.2f}));
  EXPECT_FALSE(InsideWall(position()));
  EXPECT_NEAR(position().z, 1, kEdgeSlack);
}

TEST_F(NavWalk, AnUnreachableDestinationLeadsToTheNearestReachablePoint) {
  struct Case {
    const char* name;
    Vector3 destination;
    Vector3 expected;
  };
  const std::vector<Case> cases = {
      {"inside the wall", {0, 0, -0.2f}, {0, 0, -1}},
      {"beyond the floor's edge", {0, 0, -60}, {0, 0, -19.25f}},  // a ledge costs a cell more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    agent().Warp({2, 0, -8});
    agent().stoppingDistance = 0;
    agent().SetDestination(c.destination);
    WalkUntilArrived(20, [&] { EXPECT_FALSE(InsideWall(position())); });
    EXPECT_NEAR(Flat(position(), c.expected), 0, kEdgeSlack) << position().x << ", " << position().z;
    EXPECT_FALSE(agent().hasPath());
  }
}

TEST_F(NavWalk, StandsStillWhileStoppedOrTimeStands) {
  agent().SetDestination({0, 0, 8});
  world.Step(10);
  for (const char* how : {"stopped", "time scale 0"}) {
    SCOPED_TRACE(how);
    const bool stopped = std::string(how) == "stopped";
    agent().isStopped = stopped;
    Time::timeScale = stopped ? 1 : 0;
    const Vector3 before = position();
    world.Step(30);
    EXPECT_EQ(position(), before);
    agent().isStopped = false;
    Time::timeScale = 1;
    EXPECT_TRUE(agent().hasPath());
  }
  world.Step(10);
  EXPECT_GT(glm::length(agent().velocity()), 1.0f);
}

TEST_F(NavWalk, AnObstacleSwitchedOnInItsWayIsWalkedRound) {
  // East of the wall the agent walks straight north from (15, -8) to (15, 8), then back.
  struct Case {
    const char* name;
    NavObstacleShape shape;
    Vector3 position, rotation, size;
    bool inTheWay;
  };
  const std::vector<Case> cases = {
      {"crate across the way", NavObstacleShape::Box, {15, 1, 0}, {0, 0, 0}, {6, 2, 2}, true},
      {"plank turned across the way", NavObstacleShape::Box, {20, 1, 6}, {0, -45, 0}, {18, 2, 1}, true},
      {"plank turned clear of the way", NavObstacleShape::Box, {20, 1, 6}, {0, 45, 0}, {18, 2, 1}, false},
      {"drum in the way", NavObstacleShape::Cylinder, {15.5f, 1, 0}, {0, 0, 0}, {4, 2, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& crate = world.scene().CreateObject(c.name);
    crate.transform().SetPosition(c.position);
    crate.transform().SetEulerAngles(c.rotation);
    NavObstacle& obstacle = crate.AddComponent<NavObstacle>();
    obstacle.shape = c.shape;
    obstacle.size = c.size;
    obstacle.enabled = false;
    // The agent's centre stays out of the obstacle grown by its radius (give or take a cell).
    auto inside = [&](const Vector3& p) {
      const Vector3 local = crate.transform().InverseTransformPoint(p);
      const float r = 0.5f - kEdgeSlack;
      if (c.shape == NavObstacleShape::Cylinder) return Flat(local, Vector3(0)) < c.size.x / 2 + r;
      return std::abs(local.x) < c.size.x / 2 + r && std::abs(local.z) < c.size.z / 2 + r;
    };
    agent().Warp({15, 0, -8});
    agent().stoppingDistance = 0;
    agent().SetDestination({15, 0, 8});
    world.Step(30);
    ASSERT_LT(position().z, -3);
    obstacle.enabled = true;
    float widest = 0;
    WalkUntilArrived(20, [&] {
      EXPECT_FALSE(obstacle.enabled && inside(position())) << position().x << ", " << position().z;
      widest = std::max(widest, std::abs(position().x - 15));
    });
    EXPECT_NEAR(Flat(position(), {15, 0, 8}), 0, 0.01f);
    if (c.inTheWay) EXPECT_GT(widest, 1.0f);
    else EXPECT_LT(widest, 0.01f);
    // Switched off, the way back is straight.
    obstacle.enabled = false;
    agent().SetDestination({15, 0, -8});
    widest = 0;
    WalkUntilArrived(20, [&] { widest = std::max(widest, std::abs(position().x - 15)); });
    EXPECT_LT(widest, 0.01f);
    Destroy(crate);
  }
}

// Carried in steps shorter than a cell of the mesh, and never at rest, an obstacle still cuts the
// mesh where it is.
TEST_F(NavWalk, AnObstacleCarriedInSmallStepsIsWalkedRoundWhereItIs) {
  SceneObject& crate = world.scene().CreateObject("crate");
  crate.transform().SetPosition({25, 1, 0});
  crate.AddComponent<NavObstacle>().size = {6, 2, 2};
  agent().Warp({15, 0, -8});
  agent().stoppingDistance = 0;
  world.Step();
  const auto carry = [&](float dx) { crate.transform().SetPosition(crate.transform().position() + Vector3(dx, 0, 0)); };
  // East of the wall the agent walks north from (15, -8) to (15, 8) and back, while the crate is
  // carried at 0.1 a frame into its way and, on the way back, out again; it trembles as it walks.
  for (const auto& [to, inTheWay] : {std::pair{15.0f, true}, std::pair{25.0f, false}}) {
    SCOPED_TRACE(inTheWay ? "carried into the way" : "carried out of the way");
    while (std::abs(crate.transform().position().x - to) > 1e-3f) {
      carry(math::MoveTowards(crate.transform().position().x, to, 0.1f) - crate.transform().position().x);
      world.Step();
    }
    agent().SetDestination(inTheWay ? Vector3(15, 0, 8) : Vector3(15, 0, -8));
    float widest = 0;
    int frame = 0;
    carry(0.05f);
    WalkUntilArrived(20, [&] {
      carry(++frame % 2 ? -0.05f : 0.05f);
      widest = std::max(widest, std::abs(position().x - 15));
    });
    if (inTheWay) EXPECT_GT(widest, 3.0f);
    else EXPECT_LT(widest, 0.01f);
  }
}

TEST(NavAgent, WithoutANavMeshItStaysPutAndKeepsItsDestinationPending) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [{"id": "agent", "components": [{"type": "NavAgent", "destination": [5, 0, 0]}]}]})");
  world.Step(10);
  NavAgent& agent = *world.Object("agent").GetComponent<NavAgent>();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.pathPending());
  EXPECT_EQ(world.Object("agent").transform().position(), Vector3(0));
  EXPECT_FALSE(agent.Warp({1, 0, 1}));
}

}  // namespace
}  // namespace zudav
