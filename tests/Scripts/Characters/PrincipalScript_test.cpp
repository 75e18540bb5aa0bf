/*
 * Checks how the Principal notices guilt, scolds, gives detention and catches a player who
 * escapes, and what the detention text shows. Guilt is set on the player's script, by real key
 * presses or by ResetGuilt. Once the Principal has seen it for long enough it turns angry, runs
 * the player down, moves both into the office and locks the door. The tests follow that through
 * the door's lock time, the positions and the lines said, and each one starts from a fresh
 * CharacterSchool.
 */
#include "Scripts/Characters/PrincipalScript.h"

#include <gtest/gtest.h>

#include <functional>

#include "CharacterSchool.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/UI/Text.h"
#include "Scripts/World/DoorScript.h"

namespace zudav {
namespace {

using test::CharacterSchool;
constexpr const char* kPrincipal = "Principal of the Thing";

float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }
float LockTime(CharacterSchool& s) { return s.Object("Office Door").GetComponent<DoorScript>()->lockTime; }
// The flag is 0 from the moment the player is carried to the office until the Principal next
// wanders, when it goes back to 1. It says that a catch has happened, not that the door is still
// locked.
bool Detained(CharacterSchool& s) { return s.ps().principalBugFixer == 0; }

TEST(Principal, NoticesARunningPlayerOnlyAfterHalfASecondInSight) {
  struct Case {
    float running;  // seconds of running in its sight; the guilt lasts 0.1 s longer
    bool angry;
  };
  // With the 0.1 s of lingering guilt the sightings last about 0.4 s and 0.7 s, either side of the
  // half second.
  for (const Case c : {Case{0.3f, false}, Case{0.6f, true}}) {
    SCOPED_TRACE(c.running);
    CharacterSchool s;
    s.Put(kPrincipal, {0, 4, 40});
    s.world.Key(KeyCode::W, true);
    s.world.Key(KeyCode::LeftShift, true);
    s.Wait(c.running);
    s.world.Key(KeyCode::LeftShift, false);
    s.world.Key(KeyCode::W, false);
    s.Wait(1);
    // Within the second of waiting it may already have caught the player, and its anger is then
    // over, so either sign counts as having noticed.
    EXPECT_EQ(s.principal().angry || Detained(s), c.angry);
    EXPECT_EQ(s.Said(kPrincipal), c.angry ? std::vector<std::string>{"NoRunning"} : std::vector<std::string>{});
  }
}

TEST(Principal, ScoldsWithTheRuleLineOfTheGuiltType) {
  struct Case {
    const char* type;
    std::vector<std::string> said;
  };
  // A guilt type without a line of its own still makes it angry; it just says nothing.
  const Case cases[] = {
      {"faculty", {"NoFaculty"}}, {"running", {"NoRunning"}},   {"drink", {"NoDrinking"}},
      {"escape", {"NoEscaping"}}, {"sneezing", {}},  // chased in silence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CharacterSchool s;
    s.Put(kPrincipal, {0, 4, 60});
    s.ps().ResetGuilt(c.type, 3);
    s.Wait(0.7f);
    EXPECT_TRUE(s.principal().angry);
    EXPECT_EQ(s.Said(kPrincipal), c.said);
  }
}

TEST(Principal, GivesDetentionsThatLockTheOfficeLongerEachTimeUpToNinetyNineSeconds) {
  CharacterSchool s;
  s.Put(kPrincipal, {0, 4, 30});
  s.ps().ResetGuilt("drink", 5);
  ASSERT_TRUE(s.WaitFor([&] { return Detained(s); }, 5)) << "it catches the player";
  // The player is set down three units north of the Principal, inside the same office.
  EXPECT_LT(Flat(s.At("Player"), {-100, 0, 103}), 1e-3f);
  EXPECT_EQ(s.At("Player").y, 4);
  EXPECT_LT(Flat(s.At(kPrincipal), {-100, 0, 100}), 0.5f);
  EXPECT_TRUE(s.Object(kPrincipal).GetComponent<NavAgent>()->isStopped);
  EXPECT_NEAR(LockTime(s), 15, 0.1f);
  EXPECT_LT(Flat(s.Object("Velko").GetComponent<NavAgent>()->destination(), {-100, 0, 100}), 0.5f)
      << "the teacher hears where it happened";

  // Angry again at once, it finds the player beside it in the office each time.
  std::vector<int> locks = {static_cast<int>(std::lround(LockTime(s)))};
  for (int i = 0; i < 5; ++i) {
    // Setting the anger directly skips the half second of sight. The player is within reach, so
    // two frames are enough for the next detention.
    s.principal().angry = true;
    s.Step(2);
    locks.push_back(static_cast<int>(std::lround(LockTime(s))));
  }
  EXPECT_EQ(locks, (std::vector<int>{15, 30, 45, 60, 99, 99}));

  s.Wait(60);  // every line said
  std::vector<std::string> said = s.Said(kPrincipal);
  // One line for the broken rule, then four for each of the six detentions: a delay, the time, the
  // detention line and a scolding. Detention i therefore starts at index 1 + 4 * i.
  ASSERT_EQ(said.size(), 1u + 6 * 4);
  EXPECT_EQ(said[0], "NoDrinking");
  const char* times[] = {"Time15", "Time30", "Time45", "Time60", "Time99", "Time99"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(said[1 + 4 * i], "Delay");
    EXPECT_EQ(said[2 + 4 * i], times[i]);
    EXPECT_EQ(said[3 + 4 * i], "Detention");
    // Just the start is compared, since the rest of the name tells which scolding it was.
    EXPECT_EQ(said[4 + 4 * i].substr(0, 5), "Scold");
  }
  EXPECT_EQ(s.ps().principalBugFixer, 1) << "its next wander lets the player be carried again";
  EXPECT_FALSE(s.Object(kPrincipal).GetComponent<NavAgent>()->isStopped);
}

TEST(Principal, CatchesAPlayerWhoEscapesTheOfficeOnceItIsOutItself) {
  CharacterSchool s;
  s.Put(kPrincipal, {0, 4, 30});
  s.ps().ResetGuilt("running", 1);
  ASSERT_TRUE(s.WaitFor([&] { return Detained(s); }, 5));
  s.world.Key(KeyCode::S, true);  // walks out of the office, south
  ASSERT_TRUE(s.WaitFor([&] { return s.ps().guiltType == "escape"; }, 3));
  s.world.Key(KeyCode::S, false);
  // Leaving while the door is locked brings guilt for as long as the lock still has to run.
  EXPECT_NEAR(s.ps().guilt, LockTime(s), 0.1f);
  s.Wait(2);
  EXPECT_FALSE(s.principal().angry) << "in the office it notices nothing";
  s.principal().coolDown = 5;  // it stays put, standing in the office
  // The first detention starts at 15 and counts down, so a lock time above 15 can only come from a
  // second one, which gives 30.
  ASSERT_TRUE(s.WaitFor([&] { return LockTime(s) > 15; }, 20)) << "on its way out it sees the player and catches them";
  EXPECT_NEAR(LockTime(s), 30, 0.1f);
  EXPECT_LT(Flat(s.At("Player"), {-100, 0, 103}), 1e-3f);
  s.Wait(10);
  const std::vector<std::string> said = s.Said(kPrincipal);
  EXPECT_EQ(std::count(said.begin(), said.end(), "NoEscaping"), 1);
  EXPECT_EQ(std::count(said.begin(), said.end(), "Time30"), 1);
}

TEST(DetentionText, ShowsTheLockTimeRoundedUpWhileTheOfficeIsLocked) {
  struct Case {
    float lockTime;
    const char* shown;
  };
  // Part of a second counts as a whole one: 14.2 shows 15 and 0.01 shows 1. At 0 or below the door
  // is open and the text is empty.
  const Case cases[] = {
      {15, "You have detention! \n15 seconds remain!"},
      {14.2f, "You have detention! \n15 seconds remain!"},
      {0.01f, "You have detention! \n1 seconds remain!"},
      {0, ""},
      {-0.5f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockTime);
    CharacterSchool s;
    auto& door = *s.Object("Office Door").GetComponent<DoorScript>();
    door.enabled = false;  // held at the time under test
    door.lockTime = c.lockTime;
    s.Step(1);
    EXPECT_EQ(s.Object("DetentionText").GetComponent<Text>()->text, c.shown);
  }
}

}  // namespace
}  // namespace zudav
