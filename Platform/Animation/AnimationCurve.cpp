/*
 * Evaluates curves as cubic pieces between keys and converts them to and from JSON. The
 * constructor sorts the keys once, and Evaluate's binary search depends on that order. Read takes
 * a list or a path to a file, and both end in ReadKeys, which checks each key before building the
 * curve. Write puts out all four numbers of a key, a form ReadKeys accepts.
 */
#include "Platform/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "Platform/Serialization/AssetJson.h"

namespace zudav {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order and form a jump: with (0, 0), (1, 2),
  // (1, 5), (2, 5) the curve nears 2 just before time 1 and gives 5 at 1.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  // Equal times would divide by zero, so they get slope 0. From (0, 1) to (2, 5) the slope is 2,
  // and with it at both ends the cubic is a straight line.
  const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0;
  return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
  return AnimationCurve({{time0, value0, 0, 0}, {time1, value1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // For a time strictly between the first and last key, which is what passes both exits, the
  // search below has a key on either side to use.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; the piece runs from the one before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor `span`.
  // EaseInOut(0, 0, 2, 10) at 0.5 has s = 0.25 and gives 0.15625 * 10 = 1.5625.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

namespace {
AnimationCurve ReadKeys(const Json& list) {
  if (!list.is_array()) throw FieldError("a curve is a list of [time, value, inTangent, outTangent] keys");
  std::vector<Keyframe> keys;
  for (const Json& k : list) {
    const bool shaped = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                        std::all_of(k.begin(), k.end(), [](const Json& n) { return n.is_number(); });
    if (!shaped) throw FieldError("each curve key is [time, value] or [time, value, inTangent, outTangent]");
    Keyframe key{FileFloat(k[0]), FileFloat(k[1])};
    if (k.size() == 4) {
      key.inTangent = FileFloat(k[2]);
      key.outTangent = FileFloat(k[3]);
    }
    // A NaN time would break the ordering that the sort and the search rely on.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) throw FieldError("curve keys must be finite numbers");
    keys.push_back(key);
  }
  return AnimationCurve(std::move(keys));
}
}  // namespace

void Codec<AnimationCurve>::Read(AnimationCurve& out, const Json& j, ReadContext&) {
  if (j.is_string()) {
    Json file;
    try {
      file = ReadAssetJson("curve", j.get<std::string>());
    } catch (const AssetError& e) {
      throw FieldError(e.what());
    }
    // An object without "keys" becomes null here, which ReadKeys rejects as not being a list.
    out = ReadKeys(file.is_object() ? file.value("keys", Json()) : file);
    return;
  }
  out = ReadKeys(j.is_object() ? j.value("keys", Json()) : j);
}

Json Codec<AnimationCurve>::Write(const AnimationCurve& curve) {
  Json keys = Json::array();
  for (const Keyframe& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return keys;
}

}  // namespace zudav
