/*
 * Feeds StandingStill one made-up position per frame at 60 frames a second and compares the number
 * of the first check that answers true with the expected one, giving up after 180 checks, which
 * leaves -1.
 */
#include "Platform/Navigation/StandingStill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Platform/Core/Time.h"

namespace zudav {
namespace {

TEST(StandingStill, TellsStandingAndTwitchingFromWalking) {
  struct Case {
    const char* name;
    std::function<Vector3(int)> positionAt;  // at check n, one check a frame at 60 frames a second
    int firstStillCheck;                     // -1: never, within 3 s
  };
  const Case cases[] = {
      {"stopped", [](int) { return Vector3(3, 0, 4); }, 1},
      {"walking at 1 unit a second", [](int n) { return Vector3(n / 60.0f, 0, 0); }, -1},
      {"twitching between two points 0.19 apart", [](int n) { return Vector3(n % 2 * 0.19f, 0, 0); }, 60},
      {"circling on the spot, 0.4 across", [](int n) { return Vector3(0.2f * std::cos(n * 0.2f), 0, 0.2f * std::sin(n * 0.2f)); }, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock is shared state, so each case starts from a reset one. It advances after the
    // check, so check n sees a time n/60 s later than check 0.
    Time::Reset();
    StandingStill still;
    int first = -1;
    for (int n = 0; n < 180 && first < 0; ++n) {
      if (still.Check(c.positionAt(n))) first = n;
      Time::time += 1.0 / 60;
    }
    EXPECT_EQ(first, c.firstStillCheck);
  }
}

}  // namespace
}  // namespace zudav
