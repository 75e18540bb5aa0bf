/*
 * Checks how often the selector picks each location and what it does when the picked one doesn't
 * exist. The school is laid out so that a location's x equals its index, which lets a test read
 * the draw straight from where the target moved. Seeded worlds make the draws repeatable.
 */
#include "Scripts/Characters/AILocationSelectorScript.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "support/TestWorld.h"

namespace zudav {
namespace {

// 29 locations, location i standing at x = i, and a selector.
std::string SchoolOfLocations(int count = 29) {
  std::string objects, ids;
  for (int i = 0; i < count; ++i) {
    // Each location ends in a comma because the target always follows; the ids go in a list of
    // their own and need commas only between them.
    objects += R"({"id": "loc)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) + ", 0, 0]},";
    ids += std::string(i ? "," : "") + "\"loc" + std::to_string(i) + "\"";
  }
  return R"({"objects": [)" + objects + R"(
    {"id": "target", "position": [-1, 0, 0], "components": [{"type": "AILocationSelectorScript", "newLocation": [)" +
         ids + "]}]}]}";
}

TEST(AILocationSelector, DrawsEachRangeWithHalfWeightEnds) {
  struct Case {
    const char* name;
    void (AILocationSelectorScript::*choose)();
    int low, high;
  };
  const Case cases[] = {
      {"school", &AILocationSelectorScript::GetNewTarget, 0, 28},
      {"hallway", &AILocationSelectorScript::GetNewTargetHallway, 0, 15},
      {"quarter", &AILocationSelectorScript::QuarterExclusive, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world(7);
    world.LoadJson(SchoolOfLocations());
    auto& selector = *world.Object("target").GetComponent<AILocationSelectorScript>();
    const int span = c.high - c.low;
    // Scaled so that an inner index is expected 2000 times. For the quarter, span is 14: 13 inner
    // indices at 2000 and two ends at 1000 make the 28000 draws.
    const int draws = 2000 * span;
    std::array<int, 30> counts{};
    for (int i = 0; i < draws; ++i) {
      (selector.*c.choose)();
      const float x = world.Object("target").transform().position().x;
      // These asserts also guard the array index below. The target starts at x = -1, so a draw
      // that never moved it fails here.
      ASSERT_EQ(x, static_cast<float>(static_cast<int>(x)));
      ASSERT_GE(x, c.low);
      ASSERT_LE(x, c.high);
      ++counts[static_cast<int>(x)];
    }
    // Inner indices each come up 1/span of the time, the two ends half as often.
    for (int index = c.low; index <= c.high; ++index) {
      const double expected = (index == c.low || index == c.high) ? 1000 : 2000;
      // 15 percent allows 1700 to 2300 for an inner index and 850 to 1150 for an end.
      EXPECT_NEAR(counts[index], expected, expected * 0.15) << "index " << index;
    }
  }
}

TEST(AILocationSelector, MissingLocationLeavesTheTargetInPlace) {
  test::TestWorld world(3);
  world.LoadJson(SchoolOfLocations(1));  // only location 0 authored
  auto& selector = *world.Object("target").GetComponent<AILocationSelectorScript>();
  for (int i = 0; i < 20; ++i) selector.QuarterExclusive();  // never draws 0
  EXPECT_EQ(world.Object("target").transform().position().x, -1);
  // Every draw from 1 to 15 misses, and each miss logs one error.
  EXPECT_EQ(world.CountLog(LogType::Error), 20);
}

}  // namespace
}  // namespace zudav
