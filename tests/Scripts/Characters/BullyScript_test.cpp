/*
 * Plays through the bully's outings in the school scene: where it appears, what it takes, how long
 * it stays and what makes it leave. Each test builds a CharacterSchool, calls BringOutTheBully to
 * force an outing at known spots, then moves the player or lets time pass and looks at the bully's
 * fields, height and sounds. A height of 5 means it is out, -15 that it is gone.
 */
#include "Scripts/Characters/BullyScript.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "CharacterSchool.h"
#include "Scripts/Characters/AILocationSelectorScript.h"

namespace zudav {
namespace {

using test::CharacterSchool;
constexpr const char* kBully = "Its a Bully";

// Puts hallway location i at `at(i)`, and lets the bully show up at once; the principal stays
// away unless a test wants it.
template <class F>
void BringOutTheBully(CharacterSchool& s, F at, bool withPrincipal = false) {
  auto& selector = *s.Object("wanderTarget").GetComponent<AILocationSelectorScript>();
  // All hallway spots are set, so the position is known whichever one the selector draws.
  for (int i = 0; i < AILocationSelectorScript::kHallwayLocations; ++i) selector.newLocation[i]->transform().SetPosition(at(i));
  // An active principal would send the bully away and cut the other tests short.
  s.Object("Principal of the Thing").SetActive(withPrincipal);
  s.bully().waitTime = 0;
  s.Step(2);
  ASSERT_TRUE(s.bully().active);
}

TEST(Bully, TakesAnItemFromTheFirstThreeSlotsOnlyOrRefusesAndStays) {
  struct Case {
    const char* name;
    std::array<int, 5> items;
    std::set<int> takenFrom;  // empty: it refuses
  };
  const Case cases[] = {
      {"only slots 3 and 4 filled", {0, 0, 0, 5, 7}, {}},
      {"only slot 2 filled", {0, 0, 4, 0, 0}, {2}},
      {"the first three filled", {1, 2, 3, 0, 0}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    std::set<int> taken;
    // One seed shows a single choice, so the slots taken are gathered over eight and must together
    // match the expected set exactly.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
      CharacterSchool s(seed);
      BringOutTheBully(s, [](int) { return Vector3(0, 0, 25); });
      s.gc().item = c.items;
      s.world.Key(KeyCode::W, true);  // the player walks into it
      s.Wait(2.5f);
      const std::vector<std::string> said = s.Said(kBully);
      ASSERT_FALSE(said.empty());
      if (c.takenFrom.empty()) {
        EXPECT_EQ(said.back(), "Denied");
        EXPECT_EQ(s.gc().item, c.items);
        EXPECT_TRUE(s.bully().active) << "it stays";
        EXPECT_EQ(s.At(kBully).y, 5);
        continue;
      }
      EXPECT_EQ(said.back().substr(0, 6), "Thanks");
      // Stays -1 if nothing was taken; that value then enters the set and fails the comparison at
      // the end.
      int lost = -1;
      for (int i = 0; i < 5; ++i) {
        if (s.gc().item[i] != c.items[i]) {
          EXPECT_EQ(lost, -1) << "one item only";
          EXPECT_EQ(s.gc().item[i], 0);
          lost = i;
        }
      }
      taken.insert(lost);
      EXPECT_FALSE(s.bully().active);
      EXPECT_EQ(s.At(kBully).y, -15) << "gone below the floor";
    }
    EXPECT_EQ(taken, c.takenFrom) << c.name;
  }
}

TEST(Bully, ShowsUpAtLeastTwentyUnitsFromThePlayerOrAtTheFarthestHallwayWhenNoneIs) {
  CharacterSchool s;
  // Hallway i at i units north of the player, i times 2 east: 0..15 are from 4 to 34 units away.
  BringOutTheBully(s, [](int i) { return Vector3(2.0f * i, 0, i); });
  for (int outing = 0; outing < 40; ++outing) {
    // The wait is already used up, so clearing this is enough to start another outing on the next
    // frame.
    s.bully().active = false;
    s.Step(1);
    ASSERT_TRUE(s.bully().active);
    // Spot 8 is about 18 units away and spot 9 just over 20, so only 9 to 15 may be chosen.
    ASSERT_GE(math::Distance(s.At(kBully), s.At("Player")), 20) << "outing " << outing;
  }

  CharacterSchool near;
  // No spot reaches 20 units here: the others are about 7 away on the floor and spot 9 is 12, so
  // spot 9 must win as the farthest.
  BringOutTheBully(near, [](int i) { return i == 9 ? Vector3(0, 0, -12) : Vector3(5, 0, 5); });
  EXPECT_EQ(near.At(kBully), Vector3(0, 5, -12));
}

TEST(Bully, TauntsOnceAnOutingAndBulliesForTenSecondsAfterLastSeeingThePlayer) {
  CharacterSchool s;
  BringOutTheBully(s, [](int) { return Vector3(0, 0, 25); });
  s.Wait(3);
  std::vector<std::string> said = s.Said(kBully);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].substr(0, 5), "Taunt");
  EXPECT_NEAR(s.bully().guilt, 10, 0.05f);
  s.Put("Player", {0, 4, -10});  // 35 away: too far to bully
  s.Wait(4);
  // Guilt falls by one a second while the player is out of reach: 10 - 4 = 6. Coming back fills it
  // to 10 again.
  EXPECT_NEAR(s.bully().guilt, 6, 0.1f);
  s.Put("Player", {0, 4, 0});
  s.Wait(1);
  EXPECT_NEAR(s.bully().guilt, 10, 0.05f);
  EXPECT_EQ(s.Said(kBully).size(), 1u) << "no second taunt in one outing";
}

TEST(Bully, AfterThreeMinutesOutLeavesOnlyOnceThePlayerIsFarAway) {
  CharacterSchool s;
  BringOutTheBully(s, [](int) { return Vector3(0, 0, 25); });
  // Just past the 180 seconds after which it may leave, with the player still 25 units away.
  s.Wait(185);
  EXPECT_TRUE(s.bully().active) << "the player is within 120 units";
  s.Put("Player", {0, 4, -94});  // 119.x away
  s.Wait(1);
  EXPECT_TRUE(s.bully().active);
  // 25 + 96 = 121 units, just over the limit of 120.
  s.Put("Player", {0, 4, -96});
  s.Step(2);
  EXPECT_FALSE(s.bully().active);
  EXPECT_EQ(s.At(kBully).y, -15);
  // The next wait is drawn anew; the lower bound leaves room for what the last frames count down.
  EXPECT_GE(s.bully().waitTime, 59);
  EXPECT_LE(s.bully().waitTime, 120);
}

TEST(Bully, IsSentAwayByThePrincipalWhileItBullies) {
  CharacterSchool s;
  BringOutTheBully(s, [](int) { return Vector3(0, 0, 25); }, true);
  ASSERT_TRUE(s.WaitFor([&] { return !s.bully().active; }, 20)) << "the principal walks over";
  EXPECT_EQ(s.At(kBully).y, -15);
  // Two more seconds show that the principal says this once and nothing else.
  s.Wait(2);
  EXPECT_EQ(s.Said("Principal of the Thing"), std::vector<std::string>{"NoBullying"});
}

}  // namespace
}  // namespace zudav
