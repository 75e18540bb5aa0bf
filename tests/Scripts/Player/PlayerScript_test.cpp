/*
 * Checks how the player walks, runs, turns, gathers guilt and reacts to the characters, in a small
 * school loaded from a test scene. Each case builds its own Hall, so keys held, objects moved and
 * timers started in one case do not reach the next. A test sets fields or keys, steps the world in
 * frames of a sixtieth of a second, and then reads the player's state or how far it moved.
 * Contacts are made by moving a character's object onto the player and stepping, not by waiting
 * for it to walk there.
 */
#include "Scripts/Player/PlayerScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Characters/PlaytimeScript.h"
#include "Scripts/Characters/SweepScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/World/DoorScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Length along the ground; height is left out.
float Flat(const Vector3& v) { return glm::length(Vector2(v.x, v.z)); }

struct Hall {
  // `prefs` are stored before the player starts, as the options would have left them.
  explicit Hall(const std::function<void()>& prefs = [] {}, uint64_t seed = 1) : world(seed) {
    // The order matters: the scene is loaded, then the preferences are stored, and only then does
    // the first step run the scripts, which read them as they start.
    world.LoadFile(ZUDAV_TEST_DATA "/scripts/player_school.json");
    prefs();
    world.Step(1, kFrame);
  }
  PlayerScript& ps() { return *world.Object("Player").GetComponent<PlayerScript>(); }
  Transform& body() { return world.Object("Player").transform(); }
  GameControllerScript& gc() { return *world.Object("Game Controller").GetComponent<GameControllerScript>(); }
  // Keys stay down over the following frames until they are released with down set to false.
  void Hold(std::initializer_list<KeyCode> keys, bool down = true) {
    for (KeyCode k : keys) world.Key(k, down);
  }
  void Wait(float seconds) { world.StepSeconds(seconds, kFrame); }
  // Down for a frame and up again, as a player taps a key.
  void Press(KeyCode key) {
    world.Key(key, true);
    world.Step(1, kFrame);
    world.Key(key, false);
    world.Step(1, kFrame);
  }
  // Puts a character onto the player (or anywhere else) and lets a physics step report it.
  void Place(const std::string& name, const Vector3& at) {
    world.Object(name).transform().SetPosition(at);
    world.Step(2, kFrame);
  }
  // Gives the displacement, not the length of the path. Over one second of steady walking it
  // equals the velocity, which is how the tests compare it with speeds.
  Vector3 Moved(float seconds) {
    const Vector3 start = body().position();
    Wait(seconds);
    return body().position() - start;
  }

  test::TestWorld world;
};

bool Near(const Vector3& a, const Vector3& b, float tolerance) { return glm::length(a - b) < tolerance; }

TEST(PlayerMovement, KeysMoveAtWalkOrRunSpeedWithTheLaterKeyOfAPairWinning) {
  struct Case {
    const char* name;
    std::initializer_list<KeyCode> keys;
    Vector3 perSecond;
  };
  // Each part of a diagonal step is 10 / 1.414, about 7.07, so that the two together again have
  // length 10.
  const float d = 10 / std::sqrt(2.0f);
  const Case cases[] = {
      {"forward", {KeyCode::W}, {0, 0, 10}},
      {"backward", {KeyCode::S}, {0, 0, -10}},
      {"forward and backward: backward", {KeyCode::W, KeyCode::S}, {0, 0, -10}},
      {"left", {KeyCode::A}, {-10, 0, 0}},
      {"left and right: right", {KeyCode::A, KeyCode::D}, {10, 0, 0}},
      {"diagonal is no faster", {KeyCode::W, KeyCode::D}, {d, 0, d}},
      {"running", {KeyCode::W, KeyCode::LeftShift}, {0, 0, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h;
    h.Hold(c.keys);
    // A short lead-in keeps the first frames after the key press out of the measured second.
    h.Wait(0.1f);
    const Vector3 moved = h.Moved(1);
    EXPECT_TRUE(Near(moved, c.perSecond, 0.2f)) << moved.x << " " << moved.y << " " << moved.z;
    EXPECT_TRUE(h.gc().mouseLocked) << "moving locks the cursor";
  }
}

TEST(PlayerMovement, RunningDrainsStaminaThenWalksUntilRunIsReleasedOrThePlayerStops) {
  Hall h;
  auto& bar = *h.world.Object("Stamina").GetComponent<Slider>();
  EXPECT_EQ(h.ps().stamina, 100);
  h.Hold({KeyCode::W, KeyCode::LeftShift});
  // Running costs 20 stamina a second: 100 falls to 60 in two seconds and would reach 0 after
  // five. The 3.5 seconds below go past that point, which also shows that it stops at exactly 0.
  h.Wait(2);
  EXPECT_NEAR(h.ps().stamina, 60, 1);
  EXPECT_NEAR(bar.value(), h.ps().stamina, 1e-3f);
  h.Wait(3.5f);
  EXPECT_EQ(h.ps().stamina, 0);
  EXPECT_NEAR(Flat(h.Moved(1)), 10, 0.2f) << "walks while Run is still held";
  EXPECT_EQ(h.ps().stamina, 0) << "and does not refill";
  // Letting go of Run is what ends the exhausted state here, since the player goes on walking.
  // Refilling runs at the same 20 a second.
  h.Hold({KeyCode::LeftShift}, false);
  h.Wait(1);
  EXPECT_NEAR(h.ps().stamina, 20, 1) << "walking without Run refills";
  h.Hold({KeyCode::W}, false);
  h.Hold({KeyCode::LeftShift});
  h.Wait(1);
  EXPECT_NEAR(h.ps().stamina, 40, 1) << "standing still with Run held refills";
  // A value above the maximum is cut back to 100 on the next frame, not drained from there.
  h.ps().stamina = 200;  // the energy bar
  h.world.Step(1, kFrame);
  EXPECT_EQ(h.ps().stamina, 100);
}

TEST(PlayerMovement, TurnsByTheMouseAxisPerFrame) {
  struct Case {
    const char* name;
    bool sensitivityStored;
    bool paused;
    bool flipped;
    float yaw;  // after 10 frames of "Mouse X" 1 at sensitivity 2
  };
  const Case cases[] = {
      {"per frame, not per second", true, false, false, 20},
      {"no stored sensitivity: the first-run 200, 2000 degrees", false, false, false, -160},
      {"paused: no turning", true, true, false, 0},
      {"upside down: the other way", true, false, true, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h([&] {
      if (c.sensitivityStored) Prefs::SetFloat("MouseSensitivity", 2);
    });
    // The flip takes two fields: one rolls the body by 180 degrees about z, the other reverses the
    // turning.
    if (c.flipped) {
      h.ps().fliparoo = 180;
      h.ps().flipaturn = -1;
    }
    // The pause key is pressed before the axis is set, because pressing it steps two frames and
    // those would otherwise turn the player.
    if (c.paused) h.Press(KeyCode::Escape);
    h.world.Axis("Mouse X", 1);
    h.world.Step(10, kFrame);
    const Vector3 euler = h.body().eulerAngles();
    // Euler angles may come back as 340 for -20; the difference to 0 is taken the short way round,
    // so both compare equal.
    EXPECT_NEAR(math::DeltaAngle(0, euler.y), c.yaw, 0.01f);
    EXPECT_NEAR(euler.z, c.flipped ? 180 : 0, 0.01f);
  }
}

TEST(PlayerMovement, AnalogMovementFollowsTheSticksWhenSwitchedOn) {
  struct Case {
    const char* name;
    bool analog;
    float forward, strafe;
    Vector3 perSecond;
  };
  const Case cases[] = {
      {"half forward, half speed", true, 0.5f, 0, {0, 0, 5}},
      {"full strafe", true, 0, 1, {10, 0, 0}},
      {"off: the sticks do nothing", false, 1, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode is stored before the player's first frame, through the Hall's callback.
    Hall h([&] { Prefs::SetInt("AnalogMove", c.analog ? 1 : 0); });
    h.world.Axis("Forward", c.forward);
    h.world.Axis("Strafe", c.strafe);
    h.Wait(0.1f);
    EXPECT_TRUE(Near(h.Moved(1), c.perSecond, 0.2f));
  }
}

// Walking forward answers to the keys the controls menu has, in either mode: the "Forward" axis
// that analog movement reads follows them, the up arrow walks unless an action has it, and a stick
// still walks.
TEST(PlayerMovement, TheKeysThatWalkAreTheBoundOnesInEitherMode) {
  struct Case {
    const char* name;
    bool analog;
    KeyCode forward;        // bound alone to walking forward; None: the default
    KeyCode interactArrow;  // given to taking things; None: not
    KeyCode held;
    float stick;
    float perSecond;  // forward
  };
  constexpr KeyCode kNone = KeyCode::None, kUp = KeyCode::UpArrow;
  const Case cases[] = {
      {"analog, W by default", true, kNone, kNone, KeyCode::W, 0, 10},
      {"analog, the up arrow by default", true, kNone, kNone, kUp, 0, 10},
      {"analog, W once forward is I", true, KeyCode::I, kNone, KeyCode::W, 0, 0},
      {"analog, I once forward is I", true, KeyCode::I, kNone, KeyCode::I, 0, 10},
      {"analog, W once forward is the up arrow", true, kUp, kNone, KeyCode::W, 0, 0},
      {"analog, the up arrow once it takes things", true, kNone, kUp, kUp, 0, 0},
      {"analog, a half stick once forward is I", true, KeyCode::I, kNone, kNone, 0.5f, 5},
      {"digital, W once forward is I", false, KeyCode::I, kNone, KeyCode::W, 0, 0},
      {"digital, I once forward is I", false, KeyCode::I, kNone, KeyCode::I, 0, 10},
      {"digital, the up arrow by default", false, kNone, kNone, kUp, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h([&] { Prefs::SetInt("AnalogMove", c.analog ? 1 : 0); });
    InputManager& input = *InputManager::Instance();
    // The binding is changed after the player has started, so this also shows that a change made
    // during play takes effect.
    if (c.forward != kNone) input.Modify(InputAction::MoveForward, c.forward, kNone);
    if (c.interactArrow != kNone) input.Modify(InputAction::Interact, c.interactArrow, kNone);
    if (c.held != kNone) h.world.Key(c.held, true);
    // Set in every case, mostly to 0, so that any movement there comes from the held key and not
    // from a stick.
    h.world.Axis("Forward", c.stick);
    h.Wait(0.1f);
    EXPECT_TRUE(Near(h.Moved(1), {0, 0, c.perSecond}, 0.2f));
  }
}

// Drinks, is put into the office, and walks out with 12 s of the detention lock left.
void LeaveOfficeDuringDetention(Hall& h, float drinkGuilt) {
  h.ps().ResetGuilt("drink", drinkGuilt);
  h.Place("Office Trigger", {0, 4, 0});
  // The door is locked while the player is inside, so that the exit report finds the lock running.
  // The seconds left on it become the "escape" guilt: 12 replaces a drink's 1 but not a drink's
  // 15.
  h.world.Object("Office Door").GetComponent<DoorScript>()->LockDoor(12);
  h.Place("Office Trigger", {-100, 4, 0});
}

TEST(PlayerRules, GuiltKeepsTheLongerRuleBreaking) {
  struct Case {
    const char* name;
    std::function<void(Hall&)> act;
    // Compared within 0.1, because guilt runs down in the frames stepped after it was set.
    float guilt;
    std::string type;
  };
  const std::vector<Case> cases = {
      {"running", [](Hall& h) { h.Hold({KeyCode::W, KeyCode::LeftShift}); h.Wait(0.5f); }, 0.1f, "running"},
      {"standing in a faculty area", [](Hall& h) { h.Place("Faculty", {0, 4, 0}); }, 1, "faculty"},
      {"running in a faculty area stays faculty",
       [](Hall& h) {
         h.Place("Faculty", {0, 4, 0});
         h.Hold({KeyCode::W, KeyCode::LeftShift});
         h.Wait(0.3f);
       },
       1, "faculty"},
      {"a drink replaces running",
       [](Hall& h) {
         h.Hold({KeyCode::W, KeyCode::LeftShift});
         h.Wait(0.3f);
         // Called directly and with no step after it, so the full second is still there when it is
         // read.
         h.ps().ResetGuilt("drink", 1);
       },
       1, "drink"},
      {"leaving the office during detention", [](Hall& h) { LeaveOfficeDuringDetention(h, 1); }, 12, "escape"},
      {"leaving the office with a longer guilt changes nothing", [](Hall& h) { LeaveOfficeDuringDetention(h, 15); },
       15, "drink"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h;
    c.act(h);
    EXPECT_NEAR(h.ps().guilt, c.guilt, 0.1f);
    EXPECT_EQ(h.ps().guiltType, c.type);
  }
}

TEST(PlayerRules, GuiltRunsDownAndKeepsItsType) {
  Hall h;
  h.Place("Faculty", {0, 4, 0});
  // Moving the area away ends the contact. Guilt was held at 1 while it lasted and runs down from
  // here.
  h.Place("Faculty", {100, 4, 0});
  h.Wait(0.5f);
  EXPECT_NEAR(h.ps().guilt, 0.5f, 0.05f) << "guilty for a second after leaving";
  h.Wait(1);
  // The last frame may take it a little below zero, so the check is not for exactly 0. The type
  // outlasts the guilt, so code that reads the type has to look at the amount too.
  EXPECT_LE(h.ps().guilt, 0);
  EXPECT_EQ(h.ps().guiltType, "faculty");
}

TEST(PlayerReactions, TheTeacherEndsTheGameAndTheHudStaysHidden) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug mode" : "normal");
    Hall h;
    h.world.UseAssets(ZUDAV_TEST_DATA "/scripts/player_scenes");
    // In debug mode the same touch must leave the game running, the HUD visible and the sky
    // unchanged.
    h.gc().debugMode = debug;
    h.Place("Velko", {0, 4, 1});
    EXPECT_EQ(h.ps().gameOver, !debug);
    auto& hud = *h.world.Object("HUD").GetComponent<Canvas>();
    EXPECT_EQ(hud.enabled, debug);
    EXPECT_EQ(RenderSettings::Current().skybox == h.ps().blackSky, !debug);
    // Switched on by hand to show that hiding it is repeated each frame after the game is over,
    // not done once at the touch.
    hud.enabled = true;
    h.world.Step(1, kFrame);
    EXPECT_EQ(hud.enabled, debug) << "hidden again at the end of every frame";
    // The controller's one-second countdown then ends the game.
    h.Wait(1);
    EXPECT_EQ(h.world.loadedScenes().back(), debug ? "Test" : "GameOver");
  }
}

TEST(PlayerReactions, TheCarHoldsTimeStillForTwoRealSecondsThenLoadsAHospitalScene) {
  std::set<std::string> loaded;
  // The ending is drawn at random, so several seeds are played and the scenes collected. The seeds
  // are fixed, so the set is the same on every run.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Hall h([] {}, seed);
    h.world.UseAssets(ZUDAV_TEST_DATA "/scripts/player_scenes");
    h.Hold({KeyCode::W});
    h.Place("Araba", {0, 4, 2});
    EXPECT_TRUE(h.ps().BlackScreen->activeSelf());
    const Vector3 stopped = h.body().position();
    // Held still although the game controller puts the time scale back to 1 every frame.
    for (int frame = 0; frame < test::FramesIn(1.95f, kFrame); ++frame) {
      ASSERT_EQ(h.world.loadedScenes().back(), "Test") << "not before two seconds of real time";
      ASSERT_EQ(Time::deltaTime, 0) << "frame " << frame;
      h.world.Step(1, kFrame);
    }
    EXPECT_EQ(h.body().position(), stopped);
    h.Wait(0.1f);
    loaded.insert(h.world.loadedScenes().back());
    EXPECT_EQ(Time::timeScale, 0) << "the hospital scene restores it";
  }
  EXPECT_EQ(loaded, (std::set<std::string>{"ArabaKazasıKötüSon", "ArabaKazasıNormal"}));

  // In debug mode the car does nothing: time runs on and the screen stays clear.
  Hall h;
  h.gc().debugMode = true;
  h.Place("Araba", {0, 4, 2});
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(h.ps().BlackScreen->activeSelf());
}

TEST(PlayerReactions, TheJumpRopeHoldsThePlayerUntilPushedAUnitAway) {
  Hall h([] { Prefs::SetFloat("MouseSensitivity", 2); });
  auto& playtime = *h.world.Object("Playtime").GetComponent<PlaytimeScript>();
  // Half a second outlasts the two frames that Place steps, so the touch falls within the
  // cooldown.
  playtime.playCool = 0.5f;
  h.Place("Playtime", {0, 4, 1});
  EXPECT_FALSE(h.ps().jumpRope) << "not while she cools down";
  // She is taken far away first so that the next placement is a new contact.
  h.Place("Playtime", {-40, 4, -100});
  playtime.playCool = 0;
  h.Place("Playtime", {0, 4, 1});
  EXPECT_TRUE(h.ps().jumpRope);
  EXPECT_TRUE(h.ps().jumpRopeScreen->activeSelf());
  h.Hold({KeyCode::W});
  h.world.Axis("Mouse X", 1);
  EXPECT_LT(glm::length(h.Moved(1)), 1e-3f) << "held in place";
  EXPECT_GT(std::abs(math::DeltaAngle(0, h.body().eulerAngles().y)), 10) << "but turning";
  h.Place("Playtime", {-40, 4, -100});
  h.Place("Playtime", {0, 4, 1});
  EXPECT_TRUE(h.ps().jumpRope) << "a second touch changes nothing";
  // Moved by hand, since the player's own keys cannot move it while the rope holds. One unit
  // sideways is enough to end it on the next frame.
  h.body().SetPosition(h.body().position() + Vector3(1, 0, 0));
  h.world.Step(1, kFrame);
  EXPECT_FALSE(h.ps().jumpRope);
  EXPECT_FALSE(h.ps().jumpRopeScreen->activeSelf());
}

// The sweeper and the robot are driven by overriding their agents' velocity every frame.
void Drive(Hall& h, const std::string& name, const Vector3& velocity, float seconds) {
  // The velocity is set again before every step, so the agent's own steering does not replace it
  // for the length of the drive.
  auto& agent = *h.world.Object(name).GetComponent<NavAgent>();
  for (int i = 0; i < test::FramesIn(seconds, kFrame); ++i) {
    agent.SetVelocity(velocity);
    h.world.Step(1, kFrame);
  }
}

TEST(PlayerReactions, TheSweeperOnAnOutingPushesThePlayerUnlessTheBootsAreOn) {
  struct Case {
    const char* name;
    bool outing;
    bool boots;
    float pushed;  // along x in a second, walking north meanwhile
  };
  const Case cases[] = {{"pushed", true, false, 8}, {"boots", true, true, 0}, {"idle in its closet", false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall h;
    auto& sweeper = *h.world.Object("Gotta Sweep").GetComponent<SweepScript>();
    // With no waiting time left the sweeper starts its outing within the frames stepped by Place
    // below.
    if (c.outing) sweeper.waitTime = 0;
    if (c.boots) h.ps().ActivateBoots();
    h.Place("Gotta Sweep", {0, 4, -2});
    ASSERT_EQ(sweeper.active, c.outing);
    // The contact is recorded even with the boots on; they only take away its effect on movement.
    EXPECT_EQ(h.ps().sweeping, c.outing);
    h.Hold({KeyCode::W});
    const Vector3 start = h.body().position();
    Drive(h, "Gotta Sweep", {c.outing ? 8.0f : 0.0f, 0, 0}, 1);
    const Vector3 moved = h.body().position() - start;
    EXPECT_NEAR(moved.x, c.pushed, 0.5f);
    // Swept, the player moves 8 along x with the sweeper and 3 of its own 10 along z. With the
    // boots on, or the sweeper idle, the full 10 remain and x stays 0.
    EXPECT_NEAR(moved.z, c.pushed > 0 ? 3 : 10, 0.5f) << "a swept player keeps 30 % of its own step";
  }
  Hall h;
  h.world.Object("Gotta Sweep").GetComponent<SweepScript>()->waitTime = 0;
  h.Place("Gotta Sweep", {0, 4, -2});
  h.world.Object("Gotta Sweep").SetActive(false);  // gone without an exit report
  // The state lasts about a second after the last contact: still on after 0.9 seconds, off after
  // 1.1. Without this timeout a sweeper that vanishes would leave the player swept for good.
  h.Wait(0.9f);
  EXPECT_TRUE(h.ps().sweeping);
  h.Wait(0.2f);
  EXPECT_FALSE(h.ps().sweeping);
}

TEST(PlayerReactions, TheRobotCarriesThePlayerOnlyWhileFasterThanFive) {
  Hall h;
  // The player is held in front of the robot, so its facing decides the offset: facing east, ahead
  // is +x, hence the 3 in x below.
  h.world.Object("1st Prize").transform().SetEulerAngles({0, 90, 0});  // facing east
  h.Place("1st Prize", {0, 4, -2});
  // Touching is not enough: at 4 nothing happens, and the same contact at 8 starts the carrying.
  Drive(h, "1st Prize", {4, 0, 0}, 0.5f);
  EXPECT_FALSE(h.ps().hugging) << "too slow";
  Drive(h, "1st Prize", {8, 0, 0}, 0.5f);
  EXPECT_TRUE(h.ps().hugging);
  const Vector3 robot = h.world.Object("1st Prize").transform().position();
  EXPECT_TRUE(Near(h.body().position(), robot + Vector3(3, 0, 0), 1.5f)) << "held 3 units ahead of it";
  // Zero here is the detention state. The robot drives on for half a second, some 4 units, and the
  // player must not go with it.
  h.ps().principalBugFixer = 0;
  const Vector3 held = h.body().position();
  Drive(h, "1st Prize", {8, 0, 0}, 0.5f);
  EXPECT_LT(glm::length(h.body().position() - held), 1e-3f) << "not during detention";
  // Longer than the one second for which the carrying outlasts the last fast frame.
  Drive(h, "1st Prize", {4, 0, 0}, 1.2f);
  EXPECT_FALSE(h.ps().hugging) << "ends a second after it slows down";
}

TEST(PlayerReactions, EachUseOfTheBootsRunsItsOwnFifteenSeconds) {
  Hall h;
  h.ps().ActivateBoots();
  h.Wait(10);
  // The first use ends at 15 seconds, the second would last until 25. The checks fall at 14.9 and
  // 15.1, so they show that a second use does not extend the first.
  h.ps().ActivateBoots();
  h.Wait(4.9f);
  EXPECT_TRUE(h.ps().bootsActive);
  h.Wait(0.2f);
  EXPECT_FALSE(h.ps().bootsActive) << "the first timer ends it";
}

}  // namespace
}  // namespace zudav
