/*
 * Puts the player or another character into the doorway of a swinging door and checks the lock,
 * the swing, its sound and whether the teacher is told. Hallway loads the scene and runs one
 * frame, Notebooks sets the game controller's count directly, and Put moves someone and steps two
 * frames. The door reacts to a new count when the world steps, so a frame has to run between
 * setting it and checking the lock.
 */
#include "Scripts/World/SwingingDoorScript.h"

#include <gtest/gtest.h>


#include "Platform/Audio/AudioMixer.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Hallway {
  Hallway() {
    world.LoadFile(ZUDAV_TEST_DATA "/scripts/world_swinging_door.json");
    world.Step(1, kFrame);
  }
  SwingingDoorScript& door() { return *world.Object("Swinging Door").GetComponent<SwingingDoorScript>(); }
  void Wait(float seconds) { world.StepSeconds(seconds, kFrame); }
  void Notebooks(int n) { world.Object("Game Controller").GetComponent<GameControllerScript>()->notebooks = n; }
  // Walks someone into the doorway, or back out of it, and lets the contact be reported.
  void Put(const std::string& who, bool inDoorway) {
    world.Object(who).transform().SetPosition(inDoorway ? Vector3(0, 4, 10) : Vector3(-30, 4, 30));
    world.Step(2, kFrame);
  }
  // The flag, the barrier, the obstacle and both faces have to agree, so a false result means only
  // that at least one of them differs.
  bool locked() {
    return door().bDoorLocked && door().barrier->enabled && door().obstacle->activeSelf() && Shows(door().locked);
  }
  bool Shows(const std::shared_ptr<Material>& face) {
    return door().inside->material == face && door().outside->material == face;
  }
  // Counts whatever the door plays, so a sound on closing would show up here too.
  int swings() {
    int n = 0;
    for (const SoundEvent& s : world.sounds()) n += s.object == "Swinging Door";
    return n;
  }
  bool teacherHeard() {
    return glm::length(world.Object("Velko").GetComponent<NavAgent>()->destination() - Vector3(0, 0, 10)) < 1e-3f;
  }

  test::TestWorld world;
};

TEST(SwingingDoor, StaysLockedUntilThePlayerHasTwoNotebooks) {
  Hallway h;
  h.Notebooks(1);
  h.Put("Player", true);
  EXPECT_TRUE(h.locked());
  EXPECT_EQ(h.swings(), 0);
  EXPECT_FALSE(h.teacherHeard());
  h.Put("Player", false);
  h.Notebooks(2);
  h.world.Step(1, kFrame);
  EXPECT_FALSE(h.door().bDoorLocked);
  EXPECT_FALSE(h.door().barrier->enabled);
  EXPECT_FALSE(h.door().obstacle->activeSelf());
  EXPECT_TRUE(h.Shows(h.door().closed));
}

TEST(SwingingDoor, SwingsOpenForAnyoneAndTellsTheTeacherOnlyOfThePlayer) {
  for (const char* who : {"Player", "npc"}) {
    SCOPED_TRACE(who);
    Hallway h;
    h.Notebooks(2);
    h.world.Step(1, kFrame);
    h.Put(who, true);
    EXPECT_EQ(h.swings(), 1);
    EXPECT_EQ(h.teacherHeard(), std::string(who) == "Player");
    h.Wait(3);
    EXPECT_TRUE(h.door().bDoorOpen) << "open for as long as someone stands in it";
    EXPECT_TRUE(h.Shows(h.door().open));
    h.Put(who, false);
    h.Wait(1.8f);
    EXPECT_TRUE(h.door().bDoorOpen);
    h.Wait(0.3f);
    EXPECT_FALSE(h.door().bDoorOpen) << "2 s after the last contact";
    EXPECT_TRUE(h.Shows(h.door().closed));
    EXPECT_EQ(h.swings(), 1) << "closing makes no sound";
  }
}

TEST(SwingingDoor, TheLockItemHoldsItFifteenSecondsOnceTheRequirementIsMet) {
  struct Case {
    const char* name;
    int notebooksBefore;
    bool unlocksAfter15;
  };
  const Case cases[] = {
      {"requirement met: unlocks when the time is up", 2, true},
      {"locked before 2 notebooks: the time alone does not unlock it", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hallway h;
    h.Notebooks(c.notebooksBefore);
    h.world.Step(1, kFrame);
    h.door().LockDoor(15);
    EXPECT_TRUE(h.locked());
    h.Put("npc", true);
    EXPECT_EQ(h.swings(), 0) << "a locked door does not swing";
    EXPECT_FALSE(h.door().bDoorOpen);
    h.Put("npc", false);
    // With the four frames of the two Put calls about 14.77 s have passed after this wait, and
    // about 15.17 s after the next, on either side of the 15 s lock.
    h.Wait(14.7f);
    EXPECT_TRUE(h.locked());
    h.Wait(0.4f);
    // Without notebooks the door is still locked past 15 s, since the requirement is not met.
    EXPECT_EQ(h.locked(), !c.unlocksAfter15);
    // The count is already 2 in the first case, so this matters to the second: its time is up, and
    // one frame with enough notebooks unlocks it.
    h.Notebooks(2);
    h.world.Step(1, kFrame);
    EXPECT_FALSE(h.door().bDoorLocked) << "it unlocks at the frame the count exceeds 1";
  }
}

}  // namespace
}  // namespace zudav
