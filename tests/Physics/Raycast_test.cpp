/*
 * Casts rays through small scenes and checks what Physics::Raycast reports: which object is hit,
 * where, with what normal and how far away. Scenes are mostly JSON text loaded into a
 * test::TestWorld. Raycast is given no world, so a TestWorld has to exist before the first cast.
 * Objects with no "layer" entry answer to mask 1, which is layer 0, and a BoxCollider with no
 * "size" is one unit wide. Expected distances therefore come from the centre less half the size,
 * such as 10 - 0.5 = 9.5.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/SceneFile.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Compares by component, so a failure names the axis that is off. The tolerance absorbs float
// rounding from rotations and square roots.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Turns a miss into the word "nothing", so hits and misses can share one string comparison. No
// object in these scenes may carry that name.
std::string HitName(const std::optional<RaycastHit>& hit) { return hit ? hit->object->name : "nothing"; }

// Along +z from the origin: a layer-2 box, a trigger, a layer-8 box and a wall, in that order.
constexpr const char* kLane = R"({"objects": [
  {"id": "layer2", "layer": 2, "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [2, 2, 0.5]}]},
  {"id": "trigger", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [2, 2, 0.5], "isTrigger": true}]},
  {"id": "layer8", "layer": 8, "position": [0, 0, 7], "components": [{"type": "BoxCollider", "size": [2, 2, 0.5]}]},
  {"id": "wall", "position": [0, 0, 10], "components": [{"type": "BoxCollider", "size": [10, 10, 1]}]}
]})";

// Two filters apply before distance counts: the collider's layer bit must be in the mask, and
// triggers drop out under Ignore. With mask 1 and Ignore, the boxes on layers 2 and 8 fail the
// mask and the trigger is skipped, which leaves the wall at z = 10.
TEST(Raycast, LayerMaskAndTriggersChooseTheNearestEligibleCollider) {
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    const char* expected;
  };
  // 769 is 512 + 256 + 1, so bits 0, 8 and 9: layer 8 is eligible and layer 2 is not. The default
  // mask likewise passes over layer 2, while kAllLayers takes it in. Nothing stands on layer 5, so
  // that mask misses.
  const std::vector<Case> cases = {
      {Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "trigger"},
      {Physics::kDefaultRaycastLayers, QueryTriggers::Ignore, "layer8"},
      {769, QueryTriggers::Ignore, "layer8"},
      {1, QueryTriggers::Collide, "trigger"},
      {1, QueryTriggers::Ignore, "wall"},
      {1u << 2, QueryTriggers::Collide, "layer2"},
      {Physics::kAllLayers, QueryTriggers::Ignore, "layer2"},
      {1u << 5, QueryTriggers::Collide, "nothing"},
  };
  // One world serves the whole table because a query changes nothing in it. No Step comes between
  // loading and casting, so freshly loaded colliders must already be hittable.
  test::TestWorld world;
  world.LoadJson(kLane);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mask ") + std::to_string(c.mask) + (c.triggers == QueryTriggers::Ignore ? " ignoring triggers" : ""));
    EXPECT_EQ(HitName(Physics::Raycast(Vector3(0), math::kForward, Physics::kInfinity, c.mask, c.triggers)), c.expected);
  }
  // The default call is the aiming ray: default layers, triggers hit.
  EXPECT_EQ(HitName(Physics::Raycast(Ray{Vector3(0), math::kForward})), "trigger");
}

// The ray starts at the origin with unit direction, so the expected distance is simply the length
// of the expected point.
TEST(Raycast, ReportsPointNormalAndDistanceOfEachShape) {
  struct Case {
    const char* name;
    const char* object;  // the target's entry; the ray runs along +z from the origin
    Vector3 expectedPoint, expectedNormal;
  };
  // The turned box has its face 1 unit from the centre, measured along the face's normal. Along
  // the ray that is 1 / cos 30 = 1.155, so the hit lies at z = 8.845.
  const float cos30 = std::cos(glm::radians(30.0f));
  // Scale acts on a collider's centre as well as its size: centre 1 becomes 2 and half size 0.5
  // becomes 1, giving 10 + 2 - 1 = 11. A capsule's height includes its caps, so one of height 4
  // lying along the ray starts 2 before its centre, at z = 8. Mirroring the quad reverses its
  // winding and with it the front, and the half turn then brings that front back towards the ray.
  const std::vector<Case> cases = {
      {"box", R"("position": [0, 0, 10], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}])", {0, 0, 9}, {0, 0, -1}},
      {"box turned 30 degrees", R"("position": [0, 0, 10], "rotation": [0, 30, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}])",
       {0, 0, 10 - 1 / cos30}, {-0.5f, 0, -cos30}},
      {"box off centre and scaled", R"("position": [0, 0, 10], "scale": [2, 2, 2], "components": [{"type": "BoxCollider", "center": [0, 0, 1]}])",
       {0, 0, 11}, {0, 0, -1}},
      {"sphere", R"("position": [0, 0, 10], "components": [{"type": "SphereCollider", "radius": 1.5}])", {0, 0, 8.5f}, {0, 0, -1}},
      {"capsule side", R"("position": [0, 1, 10], "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 4}])",
       {0, 0, 9.5f}, {0, 0, -1}},
      {"capsule lying along the ray", R"("position": [0, 0, 10], "rotation": [90, 0, 0], "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 4}])",
       {0, 0, 8}, {0, 0, -1}},
      {"built-in box mesh", R"("position": [0, 0, 10], "components": [{"type": "MeshCollider", "mesh": "box"}])", {0, 0, 9.5f}, {0, 0, -1}},
      {"quad, which faces -z", R"("position": [0, 0, 10], "components": [{"type": "MeshCollider", "mesh": "quad"}])", {0, 0, 10}, {0, 0, -1}},
      {"plane turned to face the ray", R"("position": [0, 0, 10], "rotation": [-90, 0, 0], "components": [{"type": "MeshCollider", "mesh": "plane"}])",
       {0, 0, 10}, {0, 0, -1}},
      {"mirrored quad turned round to face the ray", R"("position": [0, 0, 10], "rotation": [0, 180, 0], "scale": [-1, 1, 1], "components": [{"type": "MeshCollider", "mesh": "quad"}])",
       {0, 0, 10}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    // The table holds only the inside of an object entry; the id and the closing brackets are
    // added here.
    world.LoadJson(std::string(R"({"objects": [{"id": "target", )") + c.object + "}]}");
    auto hit = Physics::Raycast(Vector3(0), math::kForward);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, c.expectedPoint);
    ExpectNear(hit->normal, c.expectedNormal);
    EXPECT_NEAR(hit->distance, glm::length(c.expectedPoint), 1e-3f);
    // GetComponent is asked for the base type, so the same check fits boxes, spheres, capsules and
    // meshes.
    EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
  }
}

TEST(Raycast, StartingInsideAShapeSeesPastIt) {
  // A character's sight ray starts inside its own capsule.
  test::TestWorld world;
  // "self" has no position and sits at the origin, around the start of the first ray.
  world.LoadJson(R"({"objects": [
    {"id": "self", "components": [{"type": "CapsuleCollider", "radius": 1, "height": 4}]},
    {"id": "ball", "position": [0, 0, 4], "components": [{"type": "SphereCollider", "radius": 1}]},
    {"id": "back", "position": [0, 0, -4], "components": [{"type": "MeshCollider", "mesh": "quad"}]}
  ]})");
  // The ray leaves "self" without reporting it, although its far side is nearer than the ball.
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0, 0.5f, 0), math::kForward)), "ball");
  // Starting at the ball's centre, the ray meets nothing further on, and "self" lies behind it.
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0, 0, 4), math::kForward)), "nothing");
  // Meshes are hit from their front only: the quad faces -z, away from this ray.
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0), -math::kForward)), "nothing");
  // From z = -10 the ray meets the quad's front at z = -4, before it would reach "self" at z = -1.
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0, 0, -10), math::kForward)), "back");
}

TEST(Raycast, LengthIsBoundedOrUnlimited) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [
    {"id": "near", "position": [0, 0, 10], "components": [{"type": "BoxCollider"}]},
    {"id": "far", "position": [50000, 0, 0], "components": [{"type": "BoxCollider"}]}
  ]})");
  // The box's near face is at 9.5, so the two lengths fall just short of it and just past it.
  EXPECT_FALSE(Physics::Raycast(Vector3(0), math::kForward, 9.4f));
  EXPECT_TRUE(Physics::Raycast(Vector3(0), math::kForward, 9.6f));
  auto far = Physics::Raycast(Vector3(0), math::kRight);
  ASSERT_TRUE(far);
  // Floats near 50000 are about 0.004 apart, so the usual 1e-3 tolerance would be too fine.
  EXPECT_NEAR(far->distance, 49999.5f, 0.01f);
  // A zero direction, a zero length and a NaN length count as misses. NaN needs care in any change
  // to the range check, since every ordering comparison with it is false.
  EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0)));
  EXPECT_FALSE(Physics::Raycast(Vector3(0), math::kForward, 0));
  EXPECT_FALSE(Physics::Raycast(Vector3(0), math::kForward, NAN));
}

TEST(Raycast, FollowsWhatGameCodeChangesWithinTheFrame) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [
    {"id": "box", "position": [0, 0, 10], "components": [{"type": "BoxCollider"}]},
    {"id": "parent", "position": [0, 0, 0], "children": [
      {"id": "child", "position": [0, 0, 20], "components": [{"type": "BoxCollider"}]}]}
  ]})");
  // Lets physics take in the scene once, so the edits below test changes to known colliders and
  // not a first load. There is no further Step until the size change at the end.
  world.Step();
  SceneObject& box = world.Object("box");
  box.transform().SetPosition({0, 0, 5});
  EXPECT_NEAR(Physics::Raycast(Vector3(0), math::kForward)->distance, 4.5f, 1e-4f);
  // Half the depth is now 1.5, so the face moves to 5 - 1.5 = 3.5.
  box.transform().SetLocalScale({1, 1, 3});
  EXPECT_NEAR(Physics::Raycast(Vector3(0), math::kForward)->distance, 3.5f, 1e-4f);
  // The quarter turn swings the long side onto x, leaving a half depth of 0.5 towards the ray.
  box.transform().SetRotation(math::Euler(0, 90, 0));
  EXPECT_NEAR(Physics::Raycast(Vector3(0), math::kForward)->distance, 4.5f, 1e-4f) << "turned where it stands";
  // The identity rotation, w first. The scale of 3 still holds, so the distance returns to 3.5.
  box.transform().SetRotation(Quaternion(1, 0, 0, 0));
  box.transform().SetPosition({0, 0, 5});
  EXPECT_NEAR(Physics::Raycast(Vector3(0), math::kForward)->distance, 3.5f, 1e-4f) << "set again to where it is";
  // Layer 2 is outside the default mask, so the ray passes through the box to the child behind.
  box.layer = 2;
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0), math::kForward)), "child");
  // Moving the parent must carry the child's collider along: 20 - 10 - 0.5 = 9.5.
  world.Object("parent").transform().SetPosition({0, 0, -10});
  EXPECT_NEAR(Physics::Raycast(Vector3(0), math::kForward)->distance, 9.5f, 1e-4f);
  world.Object("child").GetComponent<Collider>()->enabled = false;
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0), math::kForward)), "nothing");
  // The layer goes back first, so that only the inactive state can explain the next miss.
  box.layer = 0;
  box.SetActive(false);
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0), math::kForward)), "nothing");
  box.SetActive(true);
  EXPECT_EQ(HitName(Physics::Raycast(Vector3(0), math::kForward)), "box");
  // A field changed by game code takes effect by the next physics step.
  box.transform().SetLocalScale({1, 1, 1});
  // With the scale back at 1, a depth of 5 puts the face at 5 - 2.5 = 2.5 after the Step.
  box.GetComponent<BoxCollider>()->size = {1, 1, 5};
  world.Step();
  EXPECT_NEAR(Physics::Raycast(Vector3(0), math::kForward)->distance, 2.5f, 1e-4f);
}

TEST(Raycast, BoundsFollowTheShape) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [
    {"id": "box", "position": [1, 2, 3], "scale": [2, 1, 1], "components": [{"type": "BoxCollider", "size": [1, 2, 3]}]}
  ]})");
  // The scaled size is (2, 2, 3), so the bounds reach (1, 1, 1.5) either side of (1, 2, 3).
  Collider& collider = *world.Object("box").GetComponent<Collider>();
  ExpectNear(collider.bounds().min, {0, 1, 1.5f});
  ExpectNear(collider.bounds().max, {2, 3, 4.5f});
  // A disabled collider reports bounds of zero size.
  collider.enabled = false;
  ExpectNear(collider.bounds().size(), Vector3(0));
}

// A closing scene's thousand colliders leave the world together; a collider kept across the change
// stays in it and is still hit.
TEST(Raycast, AClosedScenesCollidersAreGoneAndAKeptOneStays) {
  test::TestWorld world;
  world.UseAssets(ZUDAV_TEST_DATA "/baddata");
  world.engine().ActivateScene(LoadSceneFile("ThousandColliders"));
  SceneObject& kept = world.scene().CreateObject("kept");
  kept.transform().SetPosition({100, 0, 0});
  kept.AddComponent<BoxCollider>();
  // Marks the object to outlive its scene; the LoadJson below replaces that scene.
  DontDestroyOnLoad(kept);
  world.Step();
  const Vector3 down(0, -1, 0);
  EXPECT_EQ(HitName(Physics::Raycast({4, 50, 12}, down)), "box");
  EXPECT_EQ(HitName(Physics::Raycast({100, 50, 0}, down)), "kept");

  // The floor spans -150 to 150 on x and z, so it lies under both rays. Hitting it at (4, 12)
  // shows that the box above is gone, while "kept", with its top at 0.5, still comes first at x =
  // 100.
  world.LoadJson(R"({"objects": [{"id": "floor", "position": [0, -10, 0], "components": [{"type": "BoxCollider", "size": [300, 1, 300]}]}]})");
  world.Step();
  EXPECT_EQ(HitName(Physics::Raycast({4, 50, 12}, down)), "floor");
  EXPECT_EQ(HitName(Physics::Raycast({100, 50, 0}, down)), "kept");
  // Bounds with some width show that the collider is still in the physics world, unlike the zero
  // size of a disabled one.
  EXPECT_GT(kept.GetComponent<BoxCollider>()->bounds().size().x, 0);
}

}  // namespace
}  // namespace zudav
