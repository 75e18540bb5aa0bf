/*
 * Checks the ranges and repeatability of Random and the rounding of math::RoundToInt. The range
 * tests seed first, so their many draws are the same on every run and cannot fail by chance.
 */
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <set>

#include "Platform/Core/Math.h"

namespace zudav {
namespace {

TEST(Random, IntegerRangesLeaveOutTheirTop) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its minimum";
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, FloatRangesKeepBothEnds) {
  Random::Seed(7);
  // The extremes start at the opposite ends, so the first draw replaces them. With 5000 even draws
  // over a width of 10, about 25 should fall within 0.05 of each end.
  float low = 10, high = 0;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Range(0.0f, 10.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 10.0f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.05f);
  EXPECT_GT(high, 9.95f);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  auto draws = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> out;
    // Odd draws are floats and even ones integers, so the seed has to govern both overloads.
    // Integers below 1000 fit a float exactly, which keeps the comparison exact.
    for (int i = 0; i < 20; ++i) out.push_back(i % 2 ? Random::Range(0.0f, 1.0f) : static_cast<float>(Random::Range(0, 1000)));
    return out;
  };
  EXPECT_EQ(draws(42), draws(42));
  EXPECT_NE(draws(42), draws(43));
}

TEST(Random, RoundToIntSendsHalvesToTheEvenNeighbour) {
  // Halves are exact in binary, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4, while
  // 2.49 and 2.51 simply go to the nearest integer.
  const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},    {-0.5f, 0},  {-1.5f, -2},
                                         {-2.5f, -2}, {2.49f, 2},  {2.51f, 3}, {28.5f, 28},  {27.5f, 28}, {0.0f, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(math::RoundToInt(value), expected) << value;
}

}  // namespace
}  // namespace zudav
