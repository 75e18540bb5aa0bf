/*
 * Checks curve values against hand-worked Hermite results, and the JSON forms a curve can be read
 * from. Both tests go through Read, which lets the codec's FieldError reach the caller.
 */
#include <gtest/gtest.h>

#include "Platform/Serialization/AssetJson.h"
#include "Platform/Animation/AnimationCurve.h"

namespace zudav {
namespace {

AnimationCurve Read(const Json& j) {
  AssetReadContext ctx;
  AnimationCurve curve;
  Codec<AnimationCurve>::Read(curve, j, ctx);
  return curve;
}

TEST(AnimationCurve, EvaluatesHermitePiecesBetweenKeys) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time, value;
  };
  // A key is time, value, slope arriving and slope leaving. Halfway through the first piece both
  // values are 0, so only the slopes count: 0.125 · 1 − 0.125 · (−1) = 0.25.
  const AnimationCurve sloped = Read(Json::parse("[[0, 0, 0, 1], [1, 0, -1, 0], [3, 4]]"));
  const Case cases[] = {
      {"linear, a quarter in", AnimationCurve::Linear(0, 0, 1, 2), 0.25f, 0.5f},
      {"ease in and out, a quarter in", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"tangents bend a flat piece", sloped, 0.5f, 0.25f},
      {"halfway through the second piece", sloped, 2, 2},
      {"before the first key", sloped, -5, 0},
      {"after the last key", sloped, 10, 4},
      {"on a key", sloped, 1, 0},
      {"a single key holds", AnimationCurve({{1, 7}}), 0, 7},
      {"no keys", AnimationCurve(), 0.5f, 0},
      {"keys given out of order", AnimationCurve({{1, 2, 2, 2}, {0, 0, 2, 2}}), 0.5f, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
}

TEST(AnimationCurve, ReadsEveryWrittenForm) {
  const std::string file = std::string(ZUDAV_TEST_DATA) + "/anim_curve.json";
  // The three forms are a bare list of keys, an object holding the list, and a string naming a
  // file.
  for (const Json& j : {Json::parse("[[0, 0], [2, 4, 2, 2]]"), Json::parse(R"({"keys": [[0, 0], [2, 4, 2, 2]]})"), Json(file)}) {
    SCOPED_TRACE(j.dump());
    const AnimationCurve curve = Read(j);
    ASSERT_EQ(curve.keys().size(), 2u);
    // Halfway between 0 and 4 would be 2; the end slope takes off 0.125 · 2 · 2 s = 0.5.
    EXPECT_NEAR(curve.Evaluate(1), 1.5f, 1e-5f);  // flat start, slope 2 at the end
    EXPECT_EQ(Read(Codec<AnimationCurve>::Write(curve)).keys().size(), 2u);
  }
  // Among these, a key of three numbers is refused because one slope without the other is
  // incomplete, and a missing file is reported as a FieldError too.
  for (const char* bad : {"[[0]]", "[[0, \"one\"]]", "[[0, 1, 2]]", "{\"points\": []}", "3", "\"anim_missing.json\""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Read(Json::parse(bad)), FieldError);
  }
}

}  // namespace
}  // namespace zudav
