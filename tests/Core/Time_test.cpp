/*
 * Checks how the clock turns raw frame times into scaled time and fixed steps of 0.02 seconds.
 * Each test sets Time::timeScale, steps a TestWorld by a chosen frame time and reads the static
 * Time values, while FixedCounter records the steps run.
 */
#include "Platform/Core/Time.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace zudav {
namespace {

struct FixedCounter : Component {
  int steps = 0;
  float stepDelta = 0;
  void FixedUpdate() override {
    ++steps;
    stepDelta = Time::deltaTime;
  }
};

TEST(Time, FixedStepsFromTheAccumulatedScaledTime) {
  struct Case {
    const char* name;
    float dt, timeScale;
    int frames;
    int steps;
    double time;  // scaled time after the frames
  };
  // Half speed: 10 frames of 0.02 at 0.5 give 0.1 of game time, so 5 steps. Ten times the speed:
  // each frame adds 1.0, which would be 50 steps, but only 17 run, so 3 frames make 51 while time
  // still reaches 3.0.
  const Case cases[] = {
      {"60 frames a second for a second", 1.0f / 60, 1, 60, 50, 1.0},
      {"a step every frame at 50 frames a second", 0.02f, 1, 7, 7, 0.14},
      {"half speed halves the steps", 0.02f, 0.5f, 10, 5, 0.1},
      {"a stopped clock runs no step", 0.02f, 0, 10, 0, 0},
      {"a long frame counts as a third of a second", 1.0f, 1, 3, 50, 1.0},
      // At most a longest frame's worth of steps (17) a frame; the rest of the game time is dropped.
      {"ten times the speed runs the longest frame's steps", 0.1f, 10, 3, 51, 3.0},
      {"an absurd time scale still ends each frame", 1.0f / 60, 3e38f, 2, 34, 2 * 3e38 / 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    auto& counter = world.scene().CreateObject("o").AddComponent<FixedCounter>();
    Time::timeScale = c.timeScale;
    world.Step(c.frames, c.dt);
    EXPECT_EQ(counter.steps, c.steps);
    // The tolerance grows with the expected time, as the absurd scale reaches about 1e37, where a
    // fixed 1e-5 is far below float precision.
    EXPECT_NEAR(Time::time, c.time, 1e-5 * std::max(1.0, c.time));
    // Real time is neither capped nor scaled.
    EXPECT_NEAR(Time::realtimeSinceStartup, c.dt * c.frames, 1e-5);
    EXPECT_EQ(Time::frameCount, static_cast<uint64_t>(c.frames));
    if (c.steps) {
      EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f) << "deltaTime reads the fixed step inside FixedUpdate";
    }
  }
}

TEST(Time, FrameTimesCappedScaledAndUnscaled) {
  test::TestWorld world;
  world.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.5f);
  Time::timeScale = 2;
  world.Step(1, 0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.2f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
  Time::timeScale = 0;
  world.Step(1, 0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 0);
}

}  // namespace
}  // namespace zudav
