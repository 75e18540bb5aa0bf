/*
 * Tests the teacher: which noise or target it heads for, what blocks its sight, and the timing of
 * the pulses in which it moves. Each test loads the same hall through Hall::Load, which lets it
 * edit the scene before the first frame, then makes noises with Hear or uncovers the player and
 * compares the nav agent's destination. A noise changes the destination at once, but walking
 * begins only after the waiting time, so tests that need movement set that time themselves.
 */
#include "Scripts/Characters/VelkoScript.h"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/BoxCollider.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Vector3 kStart{0, 0, 2};  // where the teacher stands

struct Hall {
  // `waitTime` and the screen's layer and kind are set before the scene starts.
  void Load(const std::function<void(test::TestWorld&)>& author = [](test::TestWorld&) {}) {
    world.LoadFile(ZUDAV_TEST_DATA "/scripts/characters_teacher.json");
    // Runs between loading and the first step, so the components exist but have not started; what
    // is set here is what their start sees.
    author(world);
    world.Step();
  }
  VelkoScript& velko() { return *world.Object("Velko").GetComponent<VelkoScript>(); }
  Vector3 destination() { return world.Object("Velko").GetComponent<NavAgent>()->destination(); }
  Vector3 wanderTarget() { return world.Object("wanderTarget").transform().position(); }
  Vector3 position() { return world.Object("Velko").transform().position(); }
  int slaps() {
    int n = 0;
    for (const SoundEvent& s : world.sounds()) n += s.object == "Velko" && s.clip == "Sounds/Effects/Slap.wav";
    return n;
  }
  // The player steps out from behind the screen for one physics step, then hides again.
  void ShowPlayerOnce() {
    SceneObject& screen = world.Object("screen");
    screen.SetActive(false);
    // A frame exactly as long as one physics step gives the sight check a single run. The screen
    // is back before anything else is stepped, so later noises are not overruled by a second
    // sighting.
    world.Step(1, Time::fixedDeltaTime);
    screen.SetActive(true);
  }

  test::TestWorld world;
};

// Compares all three axes closely, which suits destinations. Places the teacher has walked to are
// compared with Flat instead.
bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-3f; }
// The agent stands on the nav mesh, a little above the floor.
float Flat(const Vector3& v) { return glm::length(Vector2(v.x, v.z)); }

TEST(Teacher, FollowsTheNoiseOfHighestPriorityUntilSightOrWanderingResetsIt) {
  const Vector3 a{5, 0, 5}, b{-5, 0, 5};
  struct Case {
    const char* name;
    std::function<void(Hall&)> act;
    std::function<Vector3(Hall&)> expected;
  };
  // Every case gets a fresh hall, so no priority carries over. The noises a and b lie on opposite
  // sides, so the destination tells which one won.
  const std::vector<Case> cases = {
      {"at start it wanders", [](Hall&) {}, [](Hall& t) { return t.wanderTarget(); }},
      {"equal priority: the later noise wins",
       [&](Hall& t) {
         t.velko().Hear(a, 1);
         t.velko().Hear(b, 1);
       },
       [&](Hall&) { return b; }},
      {"a quieter noise is ignored",
       [&](Hall& t) {
         t.velko().Hear(a, 8);
         t.velko().Hear(b, 4);
       },
       [&](Hall&) { return a; }},
      {"seeing the player resets the priority",
       [&](Hall& t) {
         t.velko().Hear(a, 8);
         t.ShowPlayerOnce();
         // Were the 8 from the first noise still in force, this noise of priority 1 would be
         // ignored and the destination would not be b.
         t.velko().Hear(b, 1);
       },
       [&](Hall&) { return b; }},
      {"choosing a wander target resets the priority",
       [&](Hall& t) {
         t.velko().Hear(a, 8);
         t.velko().Wander();
         t.velko().Hear(b, 1);
       },
       [&](Hall&) { return b; }},
      {"deafened, even an alarm is ignored",
       [&](Hall& t) {
         t.velko().ActivateAntiHearing(0.5f);
         t.velko().Hear(a, 8);
       },
       [](Hall& t) { return t.wanderTarget(); }},
      {"the frame after anti-hearing runs out, noises are heard again",
       [&](Hall& t) {
         // At 60 frames a second 0.51 falls between frame 30 (0.5) and frame 31 (0.517), so the
         // time runs out in frame 31 without hanging on rounding. The flag is cleared in frame 32.
         t.velko().ActivateAntiHearing(0.51f);
         t.world.Step(31, kFrame);
         EXPECT_TRUE(t.velko().antiHearing) << "the time has just run down; the next frame clears the flag";
         t.world.Step(1, kFrame);
         EXPECT_FALSE(t.velko().antiHearing);
         t.velko().Hear(a, 1);
       },
       [&](Hall&) { return a; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall t;
    t.Load();
    c.act(t);
    EXPECT_TRUE(Near(t.destination(), c.expected(t)));
    // The waiting time has not passed in any of the cases, so they test the choice of destination
    // apart from movement.
    EXPECT_FALSE(t.velko().canChase);
  }
}

TEST(Teacher, SeesThePlayerOnlyPastWhatIsNotOnItsSightLayers) {
  struct Case {
    const char* name;
    bool screen;
    int layer;
    bool trigger;
    bool seen;
  };
  const Case cases[] = {
      {"open hall", false, 0, false, true},
      {"a wall on the default layer", true, 0, false, false},
      {"a wall on layer 8", true, 8, false, false},
      {"a wall on layer 9", true, 9, false, false},
      {"a wall on layer 3 does not count", true, 3, false, true},
      {"a trigger volume does not count", true, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hall t;
    t.Load([&](test::TestWorld& w) {
      // Authored before the start, so even the first frame's sight check meets the wall as the
      // case describes it.
      SceneObject& screen = w.Object("screen");
      screen.SetActive(c.screen);
      screen.layer = c.layer;
      screen.GetComponent<BoxCollider>()->isTrigger = c.trigger;
    });
    t.world.Step(1, Time::fixedDeltaTime);
    // The destination equals the player's position just when the teacher has seen the player;
    // otherwise it is still the wander target.
    EXPECT_EQ(Near(t.destination(), t.world.Object("Player").transform().position()), c.seen);
    EXPECT_EQ(Near(t.position(), kStart), true) << "it does not move before its waiting time";
  }
}

TEST(Teacher, WaitsThenMovesInPulsesWithASlapEach) {
  struct Case {
    float waitTime;
    float dt;
    float firstPulse;     // seconds after start
    int pulsesASecond;
  };
  // Pulses fall on whole frames, so the rate depends on the frame time: 60 / 3 = 20 a second, but
  // 30 / 2 = 15.
  const Case cases[] = {
      {0.2f, 1.0f / 60, 1.0f, 20},  // the first pulse waits out its own second
      {2.0f, 1.0f / 60, 2.0f, 20},  // every third frame at 60 frames a second
      {2.0f, 1.0f / 30, 2.0f, 15},  // every second frame at 30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wait " << c.waitTime << " dt " << c.dt);
    Hall t;
    t.Load([&](test::TestWorld& w) {
      w.Object("Velko").GetComponent<VelkoScript>()->waitTime = c.waitTime;
    });
    t.velko().Hear({0, 0, 25}, 1);  // a long walk north, clear of the screen
    float elapsed = 0;
    // Steps until the first slap, checking before each frame that the teacher has not moved. The
    // limit of 5 seconds ends the loop if no pulse ever comes.
    while (t.slaps() == 0 && elapsed < 5) {
      EXPECT_TRUE(Near(t.position(), kStart)) << "at " << elapsed;
      t.world.Step(1, c.dt);
      elapsed += c.dt;
    }
    // One and a half frames of slack, as a pulse can only come on a frame and the summed times are
    // rounded.
    EXPECT_NEAR(elapsed, c.firstPulse, 1.5f * c.dt);
    EXPECT_TRUE(t.velko().canChase);
    // One second in whole frames, 60 or 30. The first slap is already counted, hence the 1 added
    // to the rate below.
    t.world.Step(static_cast<int>(std::round(1 / c.dt)), c.dt);
    EXPECT_EQ(t.slaps(), 1 + c.pulsesASecond);
    // Pulses overlap, so it walks on at its speed.
    EXPECT_NEAR(t.position().z, kStart.z + 10, 1.5f);
    int music = 0;
    for (const SoundEvent& s : t.world.sounds()) music += s.object == "music";
    EXPECT_EQ(music, 1) << "the chase music starts once";
  }
}

TEST(Teacher, MovesOnToAWanderTargetOnceItHasStoodStillAtANoise) {
  Hall t;
  // A short wait, though the first pulse still comes only after its own second.
  t.Load([](test::TestWorld& w) { w.Object("Velko").GetComponent<VelkoScript>()->waitTime = 0.1f; });
  const Vector3 noise{4, 0, 6};
  t.velko().Hear(noise, 8);
  int frames = 0;
  // The noise is about 5.7 units away, a little over half a second at 10 units a second. With the
  // second before the first pulse that is well under the 180 frames, or three seconds, allowed.
  for (; Flat(t.position() - noise) > 0.2f && frames < 180; ++frames) {
    EXPECT_TRUE(Near(t.destination(), noise));
    t.world.Step(1, kFrame);
  }
  EXPECT_LT(frames, 180) << "it reaches the noise";
  // Ten frames hold at least three pulses at one every third frame, enough for the teacher to find
  // that it has not moved between two of them.
  t.world.Step(10, kFrame);
  EXPECT_TRUE(Near(t.destination(), t.wanderTarget()));
  // Guards the check above: it would prove nothing if the wander target lay at the noise.
  EXPECT_FALSE(Near(t.destination(), noise));
}

TEST(Teacher, MovesOnWhenItTwitchesOnTheSpotInsteadOfStandingThereForGood) {
  Hall t;
  t.Load([](test::TestWorld& w) { w.Object("Velko").GetComponent<VelkoScript>()->waitTime = 0.1f; });
  const Vector3 noise{0, 0, 25};
  t.velko().Hear(noise, 8);
  // Keeps the agent from walking, so the position changes only as the test sets it.
  t.world.Object("Velko").GetComponent<NavAgent>()->isStopped = true;
  // Between two points a fraction of a unit apart, a frame at each: at every third frame, when the
  // pulses come, it stands somewhere else than at the one before.
  const float y = t.position().y;
  for (int frame = 0; frame < 150 && Near(t.destination(), noise); ++frame) {
    // Even frames stand at x 0, odd ones at 0.19. Pulses three frames apart, say at frames 60, 63
    // and 66, see 0, 0.19 and 0: never the same place twice running, yet no progress.
    t.world.Object("Velko").transform().SetPosition({frame % 2 * 0.19f, y, 2});
    t.world.Step(1, kFrame);
  }
  EXPECT_TRUE(Near(t.destination(), t.wanderTarget()));
}

TEST(Teacher, ANoiseBeforeItsStartIsFollowedOnceItHasStarted) {
  const Vector3 noise{4, 0, 6};
  Hall t;
  // Heard in the frame it is switched on, before its start has run.
  t.Load([&](test::TestWorld& w) { w.Object("Velko").GetComponent<VelkoScript>()->Hear(noise, 1); });
  EXPECT_TRUE(Near(t.destination(), noise));
  // Fails if the start keeps the early noise's destination but forgets its priority of 1, because
  // 0.5 would then win.
  t.velko().Hear({-4, 0, 6}, 0.5f);
  EXPECT_TRUE(Near(t.destination(), noise)) << "a quieter noise after it is still ignored";
}

}  // namespace
}  // namespace zudav
