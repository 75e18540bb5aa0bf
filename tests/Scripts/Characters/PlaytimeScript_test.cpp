/*
 * Plays the jump rope game with Playtime and checks when it chases, calls and sulks. The player's
 * script owns the state of the game: jumpRope tells whether one is on, and jumpRopeScreen leads to
 * the JumpRopeScript that judges the swings. A test starts a game by putting Playtime next to the
 * player, then either holds the camera's jump height at a value or taps Space in time with the
 * rope. Frames are run until a flag changes, so most steps follow the game and not a fixed clock.
 */
#include "Scripts/Characters/PlaytimeScript.h"

#include <gtest/gtest.h>

#include "CharacterSchool.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/UI/Text.h"
#include "Scripts/Characters/JumpRopeScript.h"
#include "Scripts/Player/CameraScript.h"

namespace zudav {
namespace {

using test::CharacterSchool;

// This and the three below look their object up at every call, so nothing is kept between frames.
// Count gives the text on the screen, such as "3/31", while Rope(s).jumps is the number itself.
SceneObject& Screen(CharacterSchool& s) { return *s.ps().jumpRopeScreen; }
JumpRopeScript& Rope(CharacterSchool& s) { return *Screen(s).GetComponent<JumpRopeScript>(); }
CameraScript& Camera(CharacterSchool& s) { return *s.Object("Main Camera").GetComponent<CameraScript>(); }
std::string Count(CharacterSchool& s) { return Rope(s).jumpCount->text; }

// Playtime runs into the player, which starts the game.
void StartTheRope(CharacterSchool& s) {
  s.Put("Playtime", s.At("Player") + Vector3(0, 0, 2));
  // In a helper like this a failed ASSERT leaves just the helper: the failure is recorded, but the
  // calling test goes on. The same holds for Swing.
  ASSERT_TRUE(s.WaitFor([&] { return s.ps().jumpRope; }, 0.2f));
}

// With the camera's jump switched off, the jump height stays at whatever a test sets.
void HoldJumpHeights(CharacterSchool& s) {
  Camera(s).gravity = 0;
  Camera(s).initVelocity = 0;
}

// Lets `swings` swings be judged with the jump held at `height`.
void Swing(CharacterSchool& s, int swings, float height) {
  for (int i = 0; i < swings; ++i) {
    // A swing is under way while jumpStarted is true and has been judged when it turns false. The
    // height is set in between, so it is in place at the judgement. Three seconds cover the
    // longest pause, the two after a miss.
    ASSERT_TRUE(s.WaitFor([&] { return Rope(s).jumpStarted; }, 3));
    Camera(s).jumpHeight = height;
    ASSERT_TRUE(s.WaitFor([&] { return !Rope(s).jumpStarted; }, 2));
  }
}

TEST(JumpRope, AJumpMustBeAboveTwoTenthsWhenTheRopeHitsTheGround) {
  struct Case {
    float height;
    const char* count;
    float nextSwing;  // seconds from the judgement
  };
  // The limit itself is a miss and anything above it counts. A miss also costs time: the next
  // swing comes after 2 s and not after half a second.
  for (const Case c : {Case{0.2f, "0/31", 2}, Case{0.2001f, "1/31", 0.5f}}) {
    SCOPED_TRACE(c.height);
    CharacterSchool s;
    HoldJumpHeights(s);
    StartTheRope(s);
    EXPECT_EQ(Count(s), "0/31");
    ASSERT_TRUE(s.WaitFor([&] { return Rope(s).jumpStarted; }, 1.1f)) << "the first swing starts a second in";
    const float started = s.time;
    Camera(s).jumpHeight = c.height;
    ASSERT_TRUE(s.WaitFor([&] { return !Rope(s).jumpStarted; }, 2));
    // Two frames of tolerance, since a change is noticed only at the end of a frame, both at the
    // start and at the judgement.
    EXPECT_NEAR(s.time - started, 1, 2 * CharacterSchool::kFrame) << "judged as the rope reaches the ground";
    EXPECT_EQ(Count(s), c.count);
    const float judged = s.time;
    ASSERT_TRUE(s.WaitFor([&] { return Rope(s).jumpStarted; }, 3));
    EXPECT_NEAR(s.time - judged, c.nextSwing, 2 * CharacterSchool::kFrame);
    const std::vector<std::string> said = s.Said("Playtime");
    EXPECT_EQ(said.back(), c.height <= 0.2f ? "Oops" : "ReadyGo");
  }
}

TEST(JumpRope, ThirtyOneInARowSetThePlayerFreeAndAMissAtThirtyStartsAgain) {
  CharacterSchool s;
  HoldJumpHeights(s);
  StartTheRope(s);
  Swing(s, 30, 1);
  EXPECT_EQ(Count(s), "30/31");
  // A miss takes the count back to 0 and not down by one, so the 30 jumps that follow must not
  // finish the game; the 31st does.
  Swing(s, 1, 0);
  EXPECT_EQ(Count(s), "0/31");
  Swing(s, 30, 1);
  EXPECT_TRUE(s.ps().jumpRope);
  EXPECT_TRUE(Screen(s).activeSelf());
  Swing(s, 1, 1);
  EXPECT_EQ(Count(s), "31/31");
  EXPECT_FALSE(s.ps().jumpRope);
  EXPECT_FALSE(Screen(s).activeSelf());
  s.Step(1);
  EXPECT_EQ(s.Said("Playtime").back(), "Congrats");
}

TEST(JumpRope, IsWonBySpaceJumpsTimedToTheRopeAndThenPlaytimeWaitsFifteenSeconds) {
  CharacterSchool s;
  StartTheRope(s);
  EXPECT_EQ(s.Said("Playtime").back(), "ReadyGo");
  for (int jump = 0; jump < 31 && s.ps().jumpRope; ++jump) {
    // A quarter of a second before the rope comes down, the player taps Space.
    ASSERT_TRUE(s.WaitFor([&] { return Rope(s).jumpStarted && Rope(s).ropePosition <= 0.25f; }, 3));
    s.world.Key(KeyCode::Space, true);
    s.Step(1);
    s.world.Key(KeyCode::Space, false);
    ASSERT_TRUE(s.WaitFor([&] { return !Rope(s).jumpStarted; }, 2));
    // A mistimed jump would set the count back, so this stops the test at the first one.
    ASSERT_EQ(Rope(s).jumps, jump + 1);
  }
  EXPECT_FALSE(s.ps().jumpRope);
  const Vector3 held = s.At("Player");
  EXPECT_GT(glm::length(s.At("Playtime") - held), 8) << "it stepped back for the game";

  // For 15 s it neither plays nor chases.
  for (float t = 0; t < 14.5f; t += 0.5f) {
    s.Put("Playtime", s.At("Player") + Vector3(0, 0, 3));
    s.Wait(0.5f);
    ASSERT_FALSE(s.ps().jumpRope) << "at " << t;
    ASSERT_FALSE(s.playtime().playerSeen);
  }
  s.Wait(1);
  // 30 units away it has to see the player and run up, which takes about a second and a half at
  // its chasing speed of 20.
  s.Put("Playtime", s.At("Player") + Vector3(0, 0, 30));
  EXPECT_TRUE(s.WaitFor([&] { return s.ps().jumpRope; }, 4)) << "then it runs up and plays again";
  EXPECT_EQ(Rope(s).jumps, 0);
}

TEST(Playtime, RunsCallingAtAPlayerItSeesWithinEightyUnits) {
  struct Case {
    float distance;
    bool chases;
  };
  // One distance either side of the eighty units. The speeds below, 20 and 15, are those of
  // chasing and wandering.
  for (const Case c : {Case{70, true}, Case{90, false}}) {
    SCOPED_TRACE(c.distance);
    CharacterSchool s;
    s.Put("Playtime", {0, 4, c.distance});
    s.Wait(1);
    const auto& agent = *s.Object("Playtime").GetComponent<NavAgent>();
    EXPECT_EQ(s.playtime().playerSeen, c.chases);
    EXPECT_EQ(agent.speed, c.chases ? 20 : 15);
    const std::vector<std::string> said = s.Said("Playtime");
    EXPECT_EQ(std::count(said.begin(), said.end(), "LetsPlay"), c.chases ? 1 : 0) << "called once a chase";
  }
}

TEST(Playtime, IsSadWhenTheRopeIsCutUntilItsCoolDownRunsOut) {
  CharacterSchool s;
  StartTheRope(s);
  s.Wait(0.5f);
  // What the scissors do.
  s.ps().DeactivateJumpRope();
  s.playtime().Disappoint();
  s.Step(2);
  auto& animator = *s.Object("Playtime").GetComponent<Animator>();
  EXPECT_TRUE(animator.GetBool("disappointed"));
  EXPECT_EQ(animator.GetCurrentStateName(), "Sad");
  EXPECT_EQ(s.Said("Playtime").back(), "Sad");
  // The checks fall about 14.5 s and 15.5 s after the rope is cut, either side of the
  // fifteen-second cool-down.
  s.Wait(14.5f);
  EXPECT_TRUE(animator.GetBool("disappointed"));
  s.Wait(1);
  EXPECT_FALSE(animator.GetBool("disappointed"));
  EXPECT_EQ(animator.GetCurrentStateName(), "Skipping");
  EXPECT_EQ(s.world.CountLog(LogType::Error), 0);
}

}  // namespace
}  // namespace zudav
