/*
 * Plays a hall scene with doors in simulated 60 Hz frames and checks when a door opens, closes,
 * makes a sound and draws the teacher. Hall loads the scene, turns clicks and waits into frames,
 * and reads the results back from the door, the recorded sounds and the teacher's destination.
 * Sound counts run from the building of a Hall, so separate cases build a new one and repeated
 * openings compare totals. The last test does without Hall and sends a walker through a different
 * scene.
 */
#include "Scripts/World/DoorScript.h"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Characters/VelkoScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Hall {
  Hall() {
    world.LoadFile(ZUDAV_TEST_DATA "/scripts/world_doors.json");
    world.Step();
  }
  DoorScript& door() { return *world.Object("Classroom Door").GetComponent<DoorScript>(); }
  // A left click, as the player makes it: down for one frame, then up.
  void Click() {
    // The press and the release each get a frame of their own, so that the world sees the button
    // down. A click therefore costs two frames, about 0.033 s.
    world.Key(KeyCode::Mouse0, true);
    world.Step(1, kFrame);
    world.Key(KeyCode::Mouse0, false);
    world.Step(1, kFrame);
  }
  void Wait(float seconds) { world.StepSeconds(seconds, kFrame); }
  bool isOpen() { return !door().barrier->enabled && !door().invisibleBarrier->enabled; }
  bool showsOpen() { return door().inside->material == door().open && door().outside->material == door().openOutside; }
  bool showsClosed() {
    return door().inside->material == door().closed && door().outside->material == door().closedOutside;
  }
  int Played(const std::string& clip, const std::string& object = "Classroom Door") {
    int n = 0;
    // Each comparison adds 1 or 0. The object must match too, so the other door's sounds are not
    // counted.
    for (const SoundEvent& s : world.sounds()) n += s.object == object && s.clip == clip;
    return n;
  }
  int opens() { return Played("Sounds/Effects/DoorOpen.wav"); }
  int closes() { return Played("Sounds/Effects/DoorClose.wav"); }
  // Whether the teacher heads for the door; Forget sends it back to wandering (priority 0).
  bool teacherHeard() {
    // Compares the agent's goal with the door's position, so a goal left from an earlier noise
    // still counts as heard. A test that expects a further noise has to call Forget first.
    return glm::length(world.Object("Velko").GetComponent<NavAgent>()->destination() - door().transform().position()) < 1e-3f;
  }
  void Forget() { world.Object("Velko").GetComponent<VelkoScript>()->Wander(); }

  test::TestWorld world;
};

TEST(Door, OpensByHandWithANoiseAndClosesThreeSecondsLater) {
  Hall h;
  EXPECT_FALSE(h.isOpen());
  h.Click();
  EXPECT_TRUE(h.isOpen());
  EXPECT_TRUE(h.showsOpen());
  EXPECT_EQ(h.opens(), 1);
  EXPECT_TRUE(h.teacherHeard());
  EXPECT_FALSE(h.world.Object("Other Door").GetComponent<DoorScript>()->barrier->enabled == false)
      << "only the door the ray hits opens";
  h.Wait(2.8f);
  EXPECT_TRUE(h.isOpen());
  EXPECT_EQ(h.closes(), 0);
  h.Wait(0.3f);
  EXPECT_FALSE(h.isOpen());
  EXPECT_TRUE(h.showsClosed());
  EXPECT_EQ(h.closes(), 1);
}

TEST(Door, OpeningAnOpenDoorRenewsItsTimeAndTheNoiseButNotTheSound) {
  Hall h;
  h.Click();
  h.Wait(2);
  h.Forget();
  h.Click();
  EXPECT_TRUE(h.teacherHeard());
  h.Wait(2.5f);  // 4.5 s after the first opening
  EXPECT_TRUE(h.isOpen());
  EXPECT_EQ(h.opens(), 1);
  // The second click came at about 2 s, so the door is due to close at about 5 s; this wait ends
  // at about 5.5 s.
  h.Wait(1);
  EXPECT_FALSE(h.isOpen());
}

TEST(Door, AttemptsThatDoNothing) {
  struct Case {
    const char* name;
    std::function<void(Hall&)> before;
  };
  const std::vector<Case> cases = {
      {"locked", [](Hall& h) { h.door().LockDoor(10); }},
      {"too far", [](Hall& h) { h.world.Object("Player").transform().SetPosition({0, 4, -3}); }},
      {"aiming past the door", [](Hall& h) { h.world.Object("Main Camera").transform().SetEulerAngles({0, 90, 0}); }},
      {"paused", [](Hall&) { Time::timeScale = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h;
    c.before(h);
    h.Click();
    // Time::timeScale is static and does not belong to the Hall, so the 0 of the paused case is
    // put back to 1 before the checks.
    Time::timeScale = 1;
    EXPECT_FALSE(h.isOpen());
    EXPECT_FALSE(h.teacherHeard());
    EXPECT_EQ(h.opens(), 0);
  }
}

TEST(Door, ALockEndsByItselfOrWhenUnlocked) {
  struct Case {
    const char* name;
    float lock;
    float wait;
    bool unlock;
    bool opens;
  };
  const Case cases[] = {
      {"LockDoor(0) unlocks on the next frame", 0, 0, false, true},
      {"a lock holds while its time runs", 5, 4.8f, false, false},
      {"and ends when it is up", 5, 5.2f, false, true},
      {"the keys unlock it at once", 30, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h;
    h.door().LockDoor(c.lock);
    // Holds for the lock of 0 as well: its time is up at once, but the door lets go only in a
    // later frame.
    EXPECT_TRUE(h.door().DoorLocked());
    h.Wait(c.wait);
    if (c.unlock) h.door().UnlockDoor();
    h.Click();
    EXPECT_EQ(h.isOpen(), c.opens);
  }
}

TEST(Door, SilencedDoorOpensFourTimesWithoutSoundOrNoise) {
  Hall h;
  h.door().SilenceDoor();
  for (int opening = 1; opening <= 5; ++opening) {
    SCOPED_TRACE(testing::Message() << "opening " << opening);
    h.Forget();
    h.Click();
    EXPECT_TRUE(h.isOpen());
    const bool silent = opening <= 4;
    EXPECT_EQ(h.opens(), silent ? 0 : 1);
    EXPECT_EQ(h.teacherHeard(), !silent);
    // Goes 3, 2, 1, 0 over the first four openings and stays at 0 on the fifth.
    EXPECT_EQ(h.door().silentOpens, silent ? 4 - opening : 0);
    h.Wait(3.2f);
    EXPECT_FALSE(h.isOpen());
    // The close after the fourth opening finds the counter at 0 and sounds.
    EXPECT_EQ(h.closes(), opening < 4 ? 0 : opening - 3);
  }
}

TEST(Door, ACharacterHoldsTheDoorOpenSilentlyForTheTeacher) {
  Hall h;
  h.door().SilenceDoor();
  SceneObject& npc = h.world.Object("npc");
  npc.transform().SetPosition({0, 4, 8});
  h.Wait(0.1f);
  EXPECT_TRUE(h.isOpen());
  EXPECT_FALSE(h.teacherHeard());
  EXPECT_EQ(h.door().silentOpens, 4) << "characters use up no silent openings";
  h.Wait(5);
  EXPECT_TRUE(h.isOpen()) << "open for as long as it stands there";
  npc.transform().SetPosition({-30, 4, 30});
  // The three seconds run from the character's leaving, however long the door stood open before.
  h.Wait(3.2f);
  EXPECT_FALSE(h.isOpen());
  EXPECT_EQ(h.opens() + h.closes(), 0) << "silenced, so characters' openings make no sound either";

  h.door().silentOpens = 0;
  h.door().LockDoor(10);
  npc.transform().SetPosition({0, 4, 8});
  h.Wait(0.5f);
  EXPECT_FALSE(h.isOpen()) << "not while locked";
}

TEST(Door, ACharacterOpensAClosedDoorOnItsWayButNeverCrossesALockedOne) {
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "closed");
    test::TestWorld world;
    world.LoadFile(ZUDAV_TEST_DATA "/scripts/world_door_passage.json");
    world.Step();
    DoorScript& door = *world.Object("Classroom Door").GetComponent<DoorScript>();
    if (locked) door.LockDoor(100);
    SceneObject& walker = world.Object("walker");
    walker.GetComponent<NavAgent>()->SetDestination({0, 0, 15});
    float furthest = -100;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      world.Step(1, kFrame);
      const float z = walker.transform().position().z;
      // Within half a unit of z = 0, where the door stands, the barrier must be off. This is
      // checked in each of the 480 frames, since the end position alone would not show a walk
      // through a closed door.
      EXPECT_FALSE(std::abs(z) < 0.5f && door.barrier->enabled) << "it walks through the closed door";
      furthest = std::max(furthest, z);
    }
    if (locked) {
      EXPECT_LT(furthest, -1) << "it waits before the locked door";
      EXPECT_TRUE(door.barrier->enabled);
    } else {
      EXPECT_NEAR(furthest, 15, 0.5f) << "it opens the door and walks on";
    }
  }
}

}  // namespace
}  // namespace zudav
