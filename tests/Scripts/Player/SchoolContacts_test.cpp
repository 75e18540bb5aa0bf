// What the school's own objects make of contacts: a character acts on the player only where it
// touches them, the principal is not shut in the office with the player it detains, and the
// characters' paths respect the classroom doors.
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/Characters/AgentTest.h"
#include "Scripts/Characters/CraftersScript.h"
#include "Scripts/Characters/FirstPrizeScript.h"
#include "Scripts/Characters/PrincipalScript.h"
#include "Scripts/Characters/SweepScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/World/DoorScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

SceneObject& Named(test::TestWorld& world, const std::string& name) {
  for (const auto& o : world.scene().objects())
    if (o->name == name) return *o;
  throw std::runtime_error("no object " + name);
}

DoorScript& DoorAt(test::TestWorld& world, float x, float z) {
  for (const auto& o : world.scene().objects())
    if (DoorScript* door = o->GetComponent<DoorScript>();
        door && glm::length(Vector2(o->transform().position().x - x, o->transform().position().z - z)) < 0.5f)
      return *door;
  throw std::runtime_error("no door there");
}

struct School {
  School() {
    world.engine().LoadSceneNow("School");
    world.Step();
  }
  PlayerScript& ps() { return *world.Object("Player").GetComponent<PlayerScript>(); }
  test::TestWorld world;
};

// Room x lies south of the wall at z = -80 (1 thick), the hallway north of it.
TEST(SchoolContacts, ACharacterActsOnThePlayerWhereItTouchesThemNeverThroughAWall) {
  using Act = std::function<bool(School&, SceneObject&)>;
  struct Character {
    const char* name;
    std::function<void(SceneObject&)> setUp;  // after it is switched on and put in place
    Act acted;
  };
  const auto stopped = [](SceneObject& c) { c.GetComponent<NavAgent>()->isStopped = true; };
  const Character characters[] = {
      {"Velko", {}, [](School& s, SceneObject&) { return s.ps().gameOver; }},
      {"Playtime", stopped, [](School& s, SceneObject&) { return s.ps().jumpRope; }},
      {"Principal of the Thing",
       [&](SceneObject& c) {
         stopped(c);
         c.GetComponent<PrincipalScript>()->angry = true;
       },
       [](School&, SceneObject& c) { return !c.GetComponent<PrincipalScript>()->angry; }},  // a detention
      {"Crafters",
       [&](SceneObject& c) {
         stopped(c);
         c.GetComponent<CraftersScript>()->angry = true;
       },
       [](School&, SceneObject& c) { return !c.activeSelf(); }},  // it sent the player off and left
      {"Gotta Sweep",
       [&](SceneObject& c) {
         stopped(c);
         c.GetComponent<SweepScript>()->active = true;
       },
       [](School& s, SceneObject&) { return s.ps().sweeping; }},
      // Driven along the wall faster than it carries anyone at.
      {"1st Prize", [](SceneObject& c) { c.GetComponent<FirstPrizeScript>()->enabled = false; },
       [](School& s, SceneObject&) { return s.ps().hugging; }},
  };
  struct Place {
    const char* name;
    Vector3 at;
    bool touches;
  };
  const Place places[] = {
      {"in the hallway, pressed against the wall", {112, 0, -79}, false},
      {"beside the player in the room", {112, 0, -84}, true},
  };
  for (const Character& c : characters) {
    for (const Place& p : places) {
      SCOPED_TRACE(std::string(c.name) + " " + p.name);
      School s;
      SceneObject& player = s.world.Object("Player");
      player.transform().SetPosition({112, 4, -82.01f});  // pressed against the wall from the room
      SceneObject& character = Named(s.world, c.name);
      character.SetActive(true);
      NavAgent& agent = *character.GetComponent<NavAgent>();
      ASSERT_TRUE(agent.Warp(p.at));
      if (c.setUp) c.setUp(character);
      for (int frame = 0; frame < 3; ++frame) {
        if (std::string(c.name) == "1st Prize") agent.SetVelocity({10, 0, 0});
        s.world.Step(1, kFrame);
      }
      EXPECT_EQ(c.acted(s, character), p.touches) << "it stands at " << character.transform().position().z;
    }
  }
}

TEST(SchoolContacts, ThePrincipalWaitsOutsideTheOfficeItLocksAndWalksOnWhileTheLockRuns) {
  School s;
  SceneObject& principal = Named(s.world, "Principal of the Thing");
  PrincipalScript& script = *principal.GetComponent<PrincipalScript>();
  principal.SetActive(true);
  // Caught in the corridor south of the office.
  s.world.Object("Player").transform().SetPosition({5, 4, 0});
  ASSERT_TRUE(principal.GetComponent<NavAgent>()->Warp({5, 0, 0}));
  script.angry = true;
  s.world.Step(3, kFrame);
  ASSERT_FALSE(script.angry) << "a detention";
  DoorScript& office = *script.officeDoor;
  EXPECT_NEAR(office.lockTime, 15, 0.1f);

  s.world.StepSeconds(8, kFrame);
  SceneObject& volume = Named(s.world, "Office Trigger");
  const Vector3 centre = volume.transform().position();
  const Vector3 half = volume.GetComponent<BoxCollider>()->size * 0.5f;
  const auto inside = [&](const Vector3& at) {
    return std::abs(at.x - centre.x) < half.x && std::abs(at.z - centre.z) < half.z;
  };
  EXPECT_TRUE(inside(s.world.Object("Player").transform().position())) << "the player is held in the office";
  EXPECT_GT(office.lockTime, 0);
  const Vector3 at = principal.transform().position();
  EXPECT_FALSE(inside(at)) << "the principal is shut in with them, at " << at.x << ", " << at.z;
  EXPECT_FALSE(script.inOffice);
  EXPECT_GT(glm::length(at - script.principalDetentionPoint->transform().position() - Vector3(0, 4, 0)), 5)
      << "it walks on";
}

TEST(SchoolContacts, ThePrincipalWaitingOutsideTheOfficeCatchesAPlayerWhoEscapesAtOnce) {
  School s;
  SceneObject& principal = Named(s.world, "Principal of the Thing");
  PrincipalScript& script = *principal.GetComponent<PrincipalScript>();
  principal.SetActive(true);
  SceneObject& player = s.world.Object("Player");
  player.transform().SetPosition({5, 4, 0});
  ASSERT_TRUE(principal.GetComponent<NavAgent>()->Warp({5, 0, 0}));
  script.angry = true;
  s.world.Step(3, kFrame);
  ASSERT_FALSE(script.angry) << "a detention";
  // A second later, out through the door opened with the keys and off down the corridor.
  s.world.StepSeconds(1, kFrame);
  script.officeDoor->UnlockDoor();
  script.officeDoor->OpenDoor();
  player.transform().SetPosition({2, 4, 24});
  s.world.Step(2, kFrame);
  ASSERT_EQ(s.ps().guiltType, "escape");
  bool caught = false;
  for (int frame = 0; frame < 5 * 60 && !caught; ++frame) {
    s.world.Step(1, kFrame);
    caught = script.officeDoor->lockTime > 20;
  }
  EXPECT_TRUE(caught) << "it stands angry where it waited, at " << principal.transform().position().z;
}

// The door of room x at (105, -80): the room lies south of it.
TEST(SchoolContacts, TheTestAgentOpensAClosedDoorOnItsWayRatherThanWalkingThroughIt) {
  School s;
  SceneObject& walker = Named(s.world, "TestAgent");
  walker.SetActive(true);
  walker.GetComponent<AgentTest>()->enabled = false;  // walked by hand, not to its own targets
  NavAgent& agent = *walker.GetComponent<NavAgent>();
  ASSERT_TRUE(agent.Warp({105, 0, -70}));
  DoorScript& door = DoorAt(s.world, 105, -80);
  agent.SetDestination({105, 0, -92});
  float furthest = 0;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    s.world.Step(1, kFrame);
    const float z = walker.transform().position().z;
    EXPECT_FALSE(std::abs(z + 80) < 0.5f && door.barrier->enabled) << "it walks through the closed door";
    furthest = std::min(furthest, z);
  }
  EXPECT_LT(furthest, -90) << "it walks into the room";
}

}  // namespace
}  // namespace zudav
