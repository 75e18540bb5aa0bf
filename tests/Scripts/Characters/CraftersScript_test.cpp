/*
 * Runs a small JSON scene step by step and checks when Crafters shows its figure, what angers it
 * and how its charge ends. Room builds the scene with a given notebook count. The tests then move
 * the player and turn the camera, and read back the figure's active flag, the anger, the agent and
 * the log of sounds. The looking tests depend on order: the camera is turned away, Crafters is
 * sent to its meeting point until its figure shows, and from then on the looks are timed.
 */
#include "Scripts/Characters/CraftersScript.h"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Navigation/NavAgent.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Characters/CharacterHall.h"

namespace zudav {
namespace {

constexpr float kStep = 0.02f;  // a physics step a frame, so looks are counted to the frame

// Crafters 80 units north of the player, the camera at the player's eye, its trigger volume 20 units
// south and its points; the game controller only holds the notebook count.
const std::string kCrafters = R"(
    {"id": "gc", "name": "Game Controller", "components": [{"type": "GameControllerScript", "enabled": false}]},
    {"id": "cam", "position": [0, 4, 0], "components": [{"type": "Camera"}]},
    {"id": "Velko", "position": [50, 4, -50], "components": [{"type": "NavAgent", "speed": 0, "baseOffset": 4}]},
    {"id": "meeting", "position": [0, 0, 70]},
    {"id": "flee", "position": [60, 0, 80]},
    {"id": "playerPoint", "position": [-70, 9, 70]},
    {"id": "velkoPoint", "position": [-50, 0, -50]},
    {"id": "crafters", "name": "Crafters", "position": [0, 4, 80], "components": [
      {"type": "NavAgent", "speed": 10, "acceleration": 200, "autoBraking": true, "baseOffset": 4},
      {"type": "SphereCollider", "isTrigger": true, "radius": 2.5},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "CraftersScript", "player": "Player", "cc": "Player", "velkoTeleportPoint": "velkoPoint",
       "playerTeleportPoint": "playerPoint", "velkoAgent": "Velko", "sprite": "figure", "gc": "gc",
       "craftersRenderer": "figure", "spriteImage": "figure", "angrySprite": "Sprites/Characters/Crafters_Angry.json",
       "aud_Intro": "Sounds/Effects/CraftersIntro.wav", "aud_Loop": "Sounds/Effects/CraftersLoop.wav"}
    ], "children": [
      {"id": "figure", "position": [0, -4, 0], "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Characters/Crafters.json"}]}
    ]},
    {"id": "trigger", "position": [0, 5, -20], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [9, 10, 9]},
      {"type": "CraftersTriggerScript", "goTarget": "meeting", "fleeTarget": "flee", "crafters": "crafters"}
    ]})";

struct Room {
  explicit Room(int notebooks) {
    world.LoadJson(test::CharacterHall(kCrafters));
    world.Object("screen").SetActive(false);
    // The component is disabled in the JSON, so the scene serves it up purely as the holder of
    // this number; it is set before the first step below.
    world.Object("Game Controller").GetComponent<GameControllerScript>()->notebooks = notebooks;
    figure = &world.Object("figure");
    world.Step(1, kStep);
  }
  CraftersScript& crafters() { return *world.Object("Crafters").GetComponent<CraftersScript>(); }
  Transform& player() { return world.Object("Player").transform(); }
  // A jump to the spot and not a walk: the position is set at once and then time passes, by
  // default 0.1 s or five steps. The camera is an object of its own and stays where it is.
  void Walk(const Vector3& to, float seconds = 0.1f) {
    player().SetPosition(to);
    world.StepSeconds(seconds, kStep);
  }
  // A yaw of 0 faces north towards Crafters and 180 faces away. With 0 seconds the call serves
  // just to turn the camera.
  void Look(bool at, float seconds) {
    world.Object("cam").transform().SetEulerAngles({0, at ? 0.0f : 180.0f, 0});
    world.StepSeconds(seconds, kStep);
  }
  // Sent to its meeting point with the player far off: it shows itself there.
  void MeetFarOff() {
    // This is the middle of the trigger volume. Crafters then has 10 units to go, from z 80 to z
    // 70, which takes about a second at speed 10, so 1.6 s in all are enough.
    Walk({0, 4, -20});
    world.StepSeconds(1.5f, kStep);
  }
  int Played(const std::string& clip) {
    int n = 0;
    for (const SoundEvent& s : world.sounds()) n += s.object == "Crafters" && s.clip == clip;
    return n;
  }

  test::TestWorld world;
  // Points into world, which owns the object. Its active flag is what the tests take as being
  // shown.
  SceneObject* figure = nullptr;
};

TEST(Crafters, ShowsItselfNearItsDestinationFarFromThePlayerAndForThreeSecondsAfterFleeing) {
  Room r(0);
  EXPECT_FALSE(r.figure->activeSelf()) << "hidden while far from where it was sent";
  r.MeetFarOff();
  EXPECT_TRUE(r.figure->activeSelf());
  r.Walk({0, 4, 25}, 0.1f);  // out of the volume and close to it
  EXPECT_LT(glm::length(r.world.Object("Crafters").GetComponent<NavAgent>()->destination() - Vector3(60, 0, 80)), 0.5f);
  // 0.1 s have passed since the player moved, so this makes 2.8 s and the next wait 3.2 s, either
  // side of the three seconds. The flee point is some 61 units off, so at speed 10 it is still
  // well short of it when it hides.
  r.world.StepSeconds(2.7f, kStep);
  EXPECT_TRUE(r.figure->activeSelf()) << "shown while it flees, however close";
  r.world.StepSeconds(0.4f, kStep);
  EXPECT_FALSE(r.figure->activeSelf());
}

TEST(Crafters, LookingAtItForASecondInAllAngersItFromFourteenNotebooksOn) {
  struct Look {
    bool at;
    float seconds;
  };
  struct Case {
    const char* name;
    int notebooks;
    std::vector<Look> looks;
    bool angry;
  };
  // Looking away takes off time as fast as looking adds it: 0.6 - 0.3 + 0.75 = 1.05 passes one
  // second, 0.6 - 0.3 + 0.6 = 0.9 does not. If a look away cleared the sum the first case would
  // fail, and if it took nothing off the second would.
  const std::vector<Case> cases = {
      {"0.6 - 0.3 + 0.75", 14, {{true, 0.6f}, {false, 0.3f}, {true, 0.75f}}, true},
      {"0.6 - 0.3 + 0.6", 14, {{true, 0.6f}, {false, 0.3f}, {true, 0.6f}}, false},
      {"thirteen notebooks", 13, {{true, 3}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Room r(c.notebooks);
    // Turned away first, or the time it is shown on reaching the meeting point would count as a
    // look.
    r.Look(false, 0);
    r.MeetFarOff();
    ASSERT_TRUE(r.figure->activeSelf());
    for (const Look& look : c.looks) r.Look(look.at, look.seconds);
    EXPECT_EQ(r.crafters().angry, c.angry);
    EXPECT_EQ(r.Played("Sounds/Effects/CraftersIntro.wav"), c.angry ? 1 : 0);
  }
  Room hidden(14);
  hidden.Look(true, 3);
  EXPECT_FALSE(hidden.crafters().angry) << "the figure was not shown";
}

TEST(Crafters, AngryItChargesAndSendsThePlayerAndTheTeacherAwayThenLeavesTheGame) {
  Room r(14);
  SceneObject& crafters = r.world.Object("Crafters");
  r.Look(false, 0);
  r.MeetFarOff();
  r.Look(true, 1.1f);
  ASSERT_TRUE(r.crafters().angry);
  EXPECT_EQ(r.figure->GetComponent<SpriteRenderer>()->sprite, r.crafters().angrySprite);
  auto& agent = *crafters.GetComponent<NavAgent>();
  const float speed = agent.speed;
  r.Walk({0, 4, -20}, 0.1f);  // into the volume again: it is not sent anywhere now
  EXPECT_LT(glm::length(Vector2(agent.destination().x, agent.destination().z + 20)), 0.5f) << "it heads for the player";
  // It gains 60 units a second for every second of its charge, so five steps add 6. A step too
  // many or too few would be off by 1.2, well beyond the tolerance.
  EXPECT_NEAR(agent.speed, speed + 60 * 0.1f, 0.1f);
  EXPECT_TRUE(r.figure->activeSelf()) << "shown as it was when anger struck";

  // At most six seconds. The charge covers about 90 units with growing speed and needs far less,
  // so running out of steps means it never left, which the next line reports.
  for (int i = 0; i < 300 && crafters.activeSelf(); ++i) r.world.Step(1, kStep);
  EXPECT_FALSE(crafters.activeSelf());
  const Vector3 p = r.player().position();
  EXPECT_NEAR(p.x, -70, 1e-3f);
  EXPECT_NEAR(p.y, 4, 1e-3f) << "the height is always 4";
  EXPECT_NEAR(p.z, 70, 1e-3f);
  // Velko's agent has speed 0, so it cannot have walked the 100 units from its start and must have
  // been put here. Height is left out, as the agent rides 4 above the ground.
  const Vector3 v = r.world.Object("Velko").transform().position();
  EXPECT_LT(glm::length(Vector2(v.x + 50, v.z + 50)), 0.5f);
}

}  // namespace
}  // namespace zudav
