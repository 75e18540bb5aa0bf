#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Physics/Collider.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// A capsule of radius 0.5 at the origin, walls to the north (z = 2) and east (x = 2) whose faces
// are at 1.5, and a floor whose top is at y = -1, just under the capsule.
constexpr const char* kRoom = R"({"objects": [
  {"id": "player", "components": [{"type": "CharacterController", "radius": 0.5, "height": 2}]},
  {"id": "north", "position": [0, 0, 2], "components": [{"type": "BoxCollider", "size": [40, 4, 1]}]},
  {"id": "east", "position": [2, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 40]}]},
  {"id": "floor", "position": [0, -1.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]}
]})";

struct Room {
  Room() {
    world.LoadJson(kRoom);
    world.Step();
  }
  CharacterController& cc() { return *world.Object("player").GetComponent<CharacterController>(); }
  Vector3 position() { return world.Object("player").transform().position(); }
  test::TestWorld world;
};

TEST(CharacterController, SlidesAlongWallsAndStopsInCorners) {
  struct Case {
    const char* name;
    Vector3 step;  // moved this much ten times
    Vector3 expected;
  };
  // Ten steps of (-0.3, 0, 0.3) ask for (-3, 0, 3). The wall holds z at 1 while x keeps its full
  // -3, which shows that only the blocked part of a step is lost.
  const std::vector<Case> cases = {
      {"free walk", {-0.3f, 0, -0.2f}, {-3, 0, -2}},
      {"diagonal into the north wall slides west", {-0.3f, 0, 0.3f}, {-3, 0, 1}},
      {"straight into the north wall stops at it", {0, 0, 0.3f}, {0, 0, 1}},
      {"into the corner", {0.3f, 0, 0.3f}, {1, 0, 1}},
      {"one long step into the corner", {3, 0, 3}, {1, 0, 1}},
      {"steep angle into the corner", {0.15f, 0, 0.5f}, {1, 0, 1}},
      {"along the floor", {0, -0.01f, 0.1f}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Room room;
    for (int i = 0; i < 10; ++i) room.cc().Move(c.step);
    const Vector3 p = room.position();
    EXPECT_NEAR(p.x, c.expected.x, 0.05f);
    EXPECT_NEAR(p.y, c.expected.y, 0.05f);
    EXPECT_NEAR(p.z, c.expected.z, 0.05f);
    EXPECT_LE(p.x, 1.0f);  // never inside a wall
    EXPECT_LE(p.z, 1.0f);
  }
}

TEST(CharacterController, DoesNotStickToAWallItTouches) {
  Room room;
  room.cc().Move({0, 0, 5});
  // An assertion rather than an expectation, because the moves below prove nothing unless the
  // capsule really touches the wall.
  ASSERT_NEAR(room.position().z, 1, 0.02f);
  room.cc().Move({-1, 0, 0});
  EXPECT_NEAR(room.position().x, -1, 1e-3f);
  room.cc().Move({0, 0, -1});
  EXPECT_NEAR(room.position().z, 0, 0.02f);
}

// Two walls meet in an outside corner, their ends flush. A capsule sliding along one of them and
// steering round the corner slides on past it: the box's rounded edge there, nearly parallel to
// the face it slides on, is no inside corner to stop in.
TEST(CharacterController, SlidesOnPastAnOutsideCorner) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [
    {"id": "player", "position": [8.8, 4, 2], "components": [{"type": "CharacterController", "radius": 1.5, "height": 8, "center": [0, 0.75, 0]}]},
    {"id": "north", "position": [0, 5, 0], "components": [{"type": "BoxCollider", "size": [21, 10, 1]}]},
    {"id": "east", "position": [10, 5, -25], "components": [{"type": "BoxCollider", "size": [1, 10, 51]}]},
    {"id": "floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]}
  ]})");
  world.Step();
  auto& cc = *world.Object("player").GetComponent<CharacterController>();
  for (int i = 0; i < 10; ++i) cc.Move(Vector3(0.937f, 0, -0.35f) * 0.27f);
  const Vector3 p = world.Object("player").transform().position();
  EXPECT_GT(p.x, 11) << "past the corner, at " << p.x;
  EXPECT_GE(p.z, 1.5f) << "and not into the east wall";
}

TEST(CharacterController, DoesNotTunnelThroughThinWalls) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [
    {"id": "player", "components": [{"type": "CharacterController"}]},
    {"id": "sheet", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [10, 10, 0.01]}]},
    {"id": "glass", "position": [0, 0, -3], "components": [{"type": "MeshCollider", "mesh": "quad"}],
     "scale": [10, 10, 1]}
  ]})");
  auto& cc = *world.Object("player").GetComponent<CharacterController>();
  cc.Move({0, 0, 100});
  // The sheet's near face is at 3 - 0.005 = 2.995, and the capsule's radius brings the centre to
  // about 2.5. A check of the end point alone would miss the sheet, since the move is 100 long.
  EXPECT_NEAR(world.Object("player").transform().position().z, 2.5f, 0.02f);
  // The quad faces away from the player: a mesh blocks from both sides, though rays see only its front.
  cc.Move({0, 0, -100});
  EXPECT_NEAR(world.Object("player").transform().position().z, -2.5f, 0.02f);
}

TEST(CharacterController, PushesOutOfWhatAppearsAroundIt) {
  // A door's barrier switched on where the player stands.
  Room room;
  room.world.Object("north").transform().SetPosition({0, 0, 0.8f});
  room.cc().Move({-0.1f, 0, 0});
  // The wall's centre is now at 0.8 and its near face at 0.3, so the capsule has to be pushed back
  // to z = -0.2, against no z movement of its own.
  EXPECT_NEAR(room.position().z, 0.8f - 0.5f - 0.5f, 0.02f);
  EXPECT_NEAR(room.position().x, -0.1f, 0.02f);
}

TEST(CharacterController, VelocityIsTheLastMoveOverTheFrameTime) {
  // Moves from Update, so that the move falls inside a frame whose length the test sets through
  // Step.
  struct Walker : Component {
    Vector3 step{0};
    void Update() override { GetComponent<CharacterController>()->Move(step); }
  };
  Room room;
  Walker& walker = room.world.Object("player").AddComponent<Walker>();
  walker.step = {0.1f, 0, 0};
  room.world.Step(1, 0.05f);
  // 0.1 units in a frame of 0.05 s make 2 units a second.
  EXPECT_NEAR(room.cc().velocity().x, 2, 1e-3f);
  walker.step = {0, 0, 3};  // blocked after 1 unit
  room.world.Step(1, 0.05f);
  // The velocity comes from the distance covered, not the one asked for: 1 / 0.05 = 20, where the
  // full 3 units would give 60.
  EXPECT_NEAR(room.cc().velocity().z, 20, 0.5f);
  walker.step = {0.0005f, 0, 0};  // below minMoveDistance
  room.world.Step(1, 0.05f);
  EXPECT_EQ(room.cc().velocity(), Vector3(0));
  EXPECT_NEAR(room.position().x, 0.1f, 1e-4f);
  // With time stopped the frame lasts 0 s, and the velocity must come out as zero rather than as a
  // division by it.
  Time::timeScale = 0;
  walker.step = {0, 0, -0.5f};
  room.world.Step(1, 0.05f);
  EXPECT_EQ(room.cc().velocity(), Vector3(0));
  Time::timeScale = 1;
}

TEST(CharacterController, ReportsWhatItTouched) {
  Room room;
  EXPECT_EQ(room.cc().Move({0, 0, 3}), kCollidedSides);
  EXPECT_FALSE(room.cc().isGrounded());
  // The sides belong to the latest Move alone: the capsule still stands at the north wall, yet a
  // downward move reports just the floor.
  EXPECT_EQ(room.cc().Move({0, -1, 0}), kCollidedBelow);
  EXPECT_TRUE(room.cc().isGrounded());
  EXPECT_NEAR(room.position().y, 0, 0.02f);
}

TEST(CharacterController, DisabledDoesNotMove) {
  Room room;
  room.cc().enabled = false;
  EXPECT_EQ(room.cc().Move({1, 0, 0}), kCollidedNone);
  EXPECT_EQ(room.position(), Vector3(0));
}

}  // namespace
}  // namespace zudav
