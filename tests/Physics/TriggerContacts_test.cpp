/*
 * Checks which trigger reports two touching objects receive, in what order and in which physics
 * step. Scene builds a zone and a visitor, each with a ContactRecorder that writes its reports
 * through g_reports into the fixture's list. The tests move the visitor or switch a side off, step
 * the world, and compare what Take returns. The order within the list is part of what most of them
 * check.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// The scene loader creates the recorders, so a test cannot hand them its list; they reach it
// through this pointer. SetUp must have run before a report arrives.
std::vector<std::string>* g_reports = nullptr;

// Writes "object: Enter other" for every report its object receives.
struct ContactRecorder : Component {
  void Note(const char* what, Collider& other) { g_reports->push_back(name() + ": " + what + " " + other.name()); }
  void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(Collider& other) override { Note("Exit", other); }
};
// Makes the type known by name, so that the scene text can ask for it as a component.
ZUDAV_REGISTER(ContactRecorder) { Register<ContactRecorder>("ContactRecorder"); }

using Reports = std::vector<std::string>;

class TriggerContacts : public ::testing::Test {
 protected:
  void SetUp() override { g_reports = &reports; }
  // Returns the reports gathered so far and leaves the list empty, so the next check sees new ones
  // alone.
  Reports Take() { return std::exchange(reports, {}); }

  Reports reports;
};

// One physics step a frame.
void StepOnce(test::TestWorld& world) { world.Step(1, Time::fixedDeltaTime); }

// A trigger zone at the origin and a visitor at x = 5 that the test walks in and out.
std::string Scene(const std::string& zoneComponents, const std::string& visitorComponents) {
  return R"({"objects": [
    {"id": "zone", "components": [)" + zoneComponents + R"(, {"type": "ContactRecorder"}]},
    {"id": "visitor", "position": [5, 0, 0], "components": [)" + visitorComponents + R"(, {"type": "ContactRecorder"}]}
  ]})";
}
constexpr const char* kTriggerBox = R"({"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true})";
constexpr const char* kSolidBox = R"({"type": "BoxCollider"})";

TEST_F(TriggerContacts, EnterStayExitReachBothSides) {
  test::TestWorld world;
  world.LoadJson(Scene(kTriggerBox, std::string(R"({"type": "CharacterController"})")));
  StepOnce(world);
  EXPECT_EQ(Take(), Reports{});
  world.Object("visitor").transform().SetPosition({0.5f, 0, 0});
  StepOnce(world);
  // The zone reaches 1 unit from the origin, so a visitor at 0.5 is well inside. Both sides hear
  // of it within one step, the zone first.
  EXPECT_EQ(Take(), (Reports{"zone: Enter visitor", "visitor: Enter zone"}));
  StepOnce(world);
  StepOnce(world);
  // Two steps give two pairs of Stay, and no second Enter.
  EXPECT_EQ(Take(), (Reports{"zone: Stay visitor", "visitor: Stay zone", "zone: Stay visitor", "visitor: Stay zone"}));
  world.Object("visitor").transform().SetPosition({5, 0, 0});
  StepOnce(world);
  EXPECT_EQ(Take(), (Reports{"zone: Exit visitor", "visitor: Exit zone"}));
  StepOnce(world);
  EXPECT_EQ(Take(), Reports{});
}

TEST_F(TriggerContacts, StayComesEveryPhysicsStepNotEveryFrame) {
  test::TestWorld world;
  world.LoadJson(Scene(kTriggerBox, R"({"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider"})"));
  world.Object("visitor").transform().SetPosition({0, 0, 0});
  world.Step(1, 3 * Time::fixedDeltaTime);  // one frame, three steps
  // The first of the three steps reports Enter and the other two report Stay, all within one
  // frame.
  EXPECT_EQ(Take(), (Reports{"zone: Enter visitor", "visitor: Enter zone", "zone: Stay visitor", "visitor: Stay zone",
                             "zone: Stay visitor", "visitor: Stay zone"}));
  Time::timeScale = 0;
  // Frames go by, but with time stopped no physics step is due, so nothing is reported although
  // the two still overlap.
  world.Step(5);
  EXPECT_EQ(Take(), Reports{});
  Time::timeScale = 1;
}

TEST_F(TriggerContacts, NeedATriggerAndAMovingBodyOnOneSide) {
  struct Case {
    const char* name;
    std::string zone, visitor;
    bool reported;
  };
  // A report needs a trigger on at least one side and a character controller or rigid body on at
  // least one side; they may sit on the same object. A disabled component doesn't count for
  // either.
  const std::vector<Case> cases = {
      {"trigger and character controller", kTriggerBox, R"({"type": "CharacterController"})", true},
      {"trigger and kinematic rigid body", kTriggerBox, R"({"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"})", true},
      {"trigger with the rigid body, solid static visitor",
       std::string(R"({"type": "Rigidbody", "isKinematic": true}, )") + kTriggerBox, kSolidBox, true},
      {"two triggers, one moving", kTriggerBox, R"({"type": "CharacterController"}, {"type": "SphereCollider", "isTrigger": true})", true},
      {"trigger and a static solid", kTriggerBox, kSolidBox, false},
      {"two solids, one moving", kSolidBox, R"({"type": "CharacterController"})", false},
      {"disabled controller", kTriggerBox, R"({"type": "CharacterController", "enabled": false})", false},
      {"disabled trigger", R"({"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true, "enabled": false})",
       R"({"type": "CharacterController"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    // The list belongs to the fixture, which lives through all the cases, so what the last case
    // left must go first.
    reports.clear();
    world.LoadJson(Scene(c.zone, c.visitor));
    world.Object("visitor").transform().SetPosition({0.5f, 0, 0});
    world.Step(1, Time::fixedDeltaTime);
    // Only whether anything was reported matters here; the tests above check the order and
    // wording.
    EXPECT_EQ(!reports.empty(), c.reported);
  }
}

TEST_F(TriggerContacts, SwitchingASideOffEndsTheContactWithoutExit) {
  struct Case {
    const char* name;
    std::function<void(test::TestWorld&)> end;
  };
  // The last two lambdas name their parameter type because calling the GetComponent template on an
  // auto parameter would need the template keyword.
  const std::vector<Case> cases = {
      {"visitor deactivated", [](auto& w) { w.Object("visitor").SetActive(false); }},
      {"zone deactivated", [](auto& w) { w.Object("zone").SetActive(false); }},
      {"visitor destroyed", [](auto& w) { Destroy(w.Object("visitor")); }},
      {"zone collider disabled", [](test::TestWorld& w) { w.Object("zone").GetComponent<Collider>()->enabled = false; }},
      {"controller disabled", [](test::TestWorld& w) { w.Object("visitor").GetComponent<Collider>()->enabled = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    world.LoadJson(Scene(kTriggerBox, R"({"type": "CharacterController"})"));
    world.Object("visitor").transform().SetPosition({0.5f, 0, 0});
    world.Step(1, Time::fixedDeltaTime);
    // Drops the Enter reports, so that what follows comes from switching a side off.
    reports.clear();
    c.end(world);
    world.Step(1, Time::fixedDeltaTime);  // a destroyed object goes at the end of this frame
    // Other reports are allowed in this frame, since a destroyed object may still take part in its
    // step. An Exit is not.
    for (const std::string& r : reports) EXPECT_EQ(r.find("Exit"), std::string::npos) << r;
    reports.clear();
    // From here on there must be silence: no late Exit, and no Stay from a contact that is
    // remembered too long.
    world.Step(3, Time::fixedDeltaTime);
    EXPECT_EQ(reports, Reports{});
  }
}

TEST_F(TriggerContacts, SwitchedBackOnEntersAgain) {
  test::TestWorld world;
  world.LoadJson(Scene(kTriggerBox, R"({"type": "CharacterController"})"));
  world.Object("visitor").transform().SetPosition({0.5f, 0, 0});
  StepOnce(world);
  Collider& zone = *world.Object("zone").GetComponent<Collider>();
  zone.enabled = false;
  StepOnce(world);
  zone.enabled = true;
  // Throws away the first Enter and anything from the step with the zone disabled.
  Take();
  StepOnce(world);
  // The contact counts as new, so it is Enter and not Stay. The visitor hears first here, the
  // reverse of the first contact.
  EXPECT_EQ(Take(), (Reports{"visitor: Enter zone", "zone: Enter visitor"}));
}

TEST_F(TriggerContacts, DisabledComponentsHearToo) {
  test::TestWorld world;
  world.LoadJson(Scene(kTriggerBox, R"({"type": "CharacterController"})"));
  // This switches off the listener and not the collider, so the contact itself remains and the
  // disabled listener is still called.
  world.Object("zone").GetComponent<ContactRecorder>()->enabled = false;
  world.Object("visitor").transform().SetPosition({0.5f, 0, 0});
  StepOnce(world);
  EXPECT_EQ(Take(), (Reports{"zone: Enter visitor", "visitor: Enter zone"}));
}

TEST_F(TriggerContacts, AListenerThatSwitchesTheOtherSideOffStopsItsReport) {
  test::TestWorld world;
  // The zone's listener deactivates the visitor on entry: the visitor hears nothing, then or later.
  struct Catcher : Component {
    void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
  };
  world.LoadJson(Scene(kTriggerBox, R"({"type": "CharacterController"})"));
  // Added after the recorder the scene gave the zone, whose own Enter report is still expected
  // below.
  world.Object("zone").AddComponent<Catcher>();
  world.Object("visitor").transform().SetPosition({0.5f, 0, 0});
  StepOnce(world);
  // The second step would bring a delayed report to light.
  StepOnce(world);
  EXPECT_EQ(Take(), (Reports{"zone: Enter visitor"}));
}

TEST_F(TriggerContacts, CollidersOfOneOwnerDoNotTouchEachOther) {
  test::TestWorld world;
  // The player's own trigger volume sits on its controller's object.
  world.LoadJson(R"({"objects": [
    {"id": "player", "components": [{"type": "CharacterController"}, {"type": "SphereCollider", "radius": 2, "isTrigger": true},
                                    {"type": "ContactRecorder"}],
     "children": [{"id": "hand", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "ContactRecorder"}]}]},
    {"id": "teacher", "position": [0.8, 0, 0], "components": [{"type": "CapsuleCollider"}, {"type": "ContactRecorder"}]}
  ]})");
  StepOnce(world);
  // The sphere, the controller and the child's box overlap at the origin, yet no report pairs the
  // player with its hand. The teacher has a solid collider and no moving body, so the player's
  // controller must serve as the moving side for the hand's trigger too.
  EXPECT_EQ(Take(), (Reports{"player: Enter teacher", "teacher: Enter player", "hand: Enter teacher", "teacher: Enter hand"}));
}

}  // namespace
}  // namespace zudav
