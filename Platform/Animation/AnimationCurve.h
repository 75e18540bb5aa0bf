#pragma once
// A curve through keyframes, each with its own in and out slope, joined by cubic Hermite pieces;
// before the first key and after the last it holds their values. In scene data a curve is
// [[time, value, inTangent, outTangent], …] (tangents may be left out: flat), the same list under
// "keys", or the path of a JSON file holding either.
#include <vector>

#include "Platform/Serialization/Codec.h"

namespace zudav {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time here

  static AnimationCurve Linear(float time0, float value0, float time1, float value1);
  // Flat at both ends: a smooth start and stop.
  static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

  float Evaluate(float time) const;  // 0 for a curve without keys
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct Codec<AnimationCurve> {
  static void Read(AnimationCurve& out, const Json& j, ReadContext& ctx);
  static Json Write(const AnimationCurve& curve);
};

}  // namespace zudav
