/*
 * Turns an animation's JSON into tracks and poses an object tree from them. Loading resolves each
 * track's component and field names through the registry, so a bad name fails there and not during
 * play. A player maps its elapsed seconds with LocalTime and hands the result to Sample, which
 * finds each target afresh and writes through the field's own JSON reader. The caller keeps the
 * stepped-key memory, while a track's refusal is stored in the clip and so holds for every object
 * that plays it.
 */
#include "Platform/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "Platform/Serialization/AssetJson.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"

namespace zudav {
namespace {

// Relies on the stepped keys being sorted already, so the last one is the latest.
float LastTime(const AnimationClip::Track& track) {
  float last = track.keys.empty() ? 0 : track.keys.back().first;
  for (auto& curve : track.curves)
    if (curve && !curve->keys().empty()) last = std::max(last, curve->keys().back().time);
  return last;
}

// Value errors arrive as FieldError and leave as AssetError with the label and "Type.field" in
// front.
AnimationClip::Track ReadTrack(const Json& j, const std::string& label) {
  auto fail = [&](const std::string& what) -> AssetError { return AssetError(label + ": " + what); };
  const auto text = [&](const char* key) { return j.contains(key) && j[key].is_string(); };
  if (!j.is_object() || !text("component") || !text("field") || (j.contains("path") && !text("path")))
    throw fail("each track names a \"component\" and a \"field\" (and may give a child \"path\")");
  AnimationClip::Track track;
  track.path = j.value("path", "");
  const std::string typeName = j["component"].get<std::string>();
  const std::string fieldName = j["field"].get<std::string>();
  track.type = Registry::Find(typeName);
  if (!track.type) throw fail("unknown component type \"" + typeName + "\"");
  track.field = track.type->FindField(fieldName);
  if (!track.field) throw fail("\"" + typeName + "\" has no field \"" + fieldName + "\"");
  AssetReadContext ctx;
  try {
    // The first form found wins: a track with both "keys" and "curve" is a stepped one.
    if (j.contains("keys")) {
      for (const Json& key : j["keys"]) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number())
          throw FieldError("each stepped key is [time, value]");
        track.keys.emplace_back(FileFloat(key[0]), key[1]);
      }
      // Sample's binary search needs this order. Being stable, it leaves keys with equal times in
      // file order, and the later one wins.
      std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    } else if (j.contains("curve")) {
      track.number = true;
      Codec<AnimationCurve>::Read(track.curves.emplace_back().emplace(), j["curve"], ctx);
    } else if (j.contains("curves") && j["curves"].is_array()) {
      for (const Json& c : j["curves"]) {
        // A null still takes a slot, so a curve's index stays the index of the element it drives.
        auto& slot = track.curves.emplace_back();
        if (!c.is_null()) Codec<AnimationCurve>::Read(slot.emplace(), c, ctx);
      }
    } else {
      throw FieldError("a track has \"keys\", a \"curve\" or \"curves\"");
    }
  } catch (const FieldError& e) {
    throw fail("track " + typeName + "." + fieldName + ": " + e.what());
  }
  return track;
}

// For "Head/Mouth" the first pass looks up "Head" and moves to 5, the second looks up "Mouth"
// below it. An empty path gives the root; a step that finds nothing gives null.
SceneObject* FindByPath(SceneObject& root, const std::string& path) {
  Transform* at = &root.transform();
  for (size_t from = 0; at && from < path.size();) {
    size_t slash = path.find('/', from);
    if (slash == std::string::npos) slash = path.size();
    at = at->Find(path.substr(from, slash - from));
    from = slash + 1;
  }
  return at ? &at->gameObject() : nullptr;
}

// A float for a number field; whole-number fields get the nearest whole number.
Json NumberLike(const Json& current, float value) {
  if (current.is_number_integer()) return static_cast<long>(std::lround(value));
  return value;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, const std::string& label) {
  if (!j.is_object() || !j.contains("tracks") || !j["tracks"].is_array())
    throw AssetError(label + ": an animation clip is {\"length\": seconds, \"loop\": bool, \"tracks\": [...]}");
  auto clip = std::make_shared<AnimationClip>();
  clip->label = label;
  clip->loop = j.value("loop", false);
  for (const Json& t : j["tracks"]) {
    clip->tracks.push_back(ReadTrack(t, label));
    clip->length = std::max(clip->length, LastTime(clip->tracks.back()));
  }
  // A given length replaces the one gathered from the keys, whether shorter or longer.
  if (j.contains("length")) {
    if (!j["length"].is_number() || !(FileFloat(j["length"]) >= 0)) throw AssetError(label + ": \"length\" is seconds, 0 or more");
    clip->length = FileFloat(j["length"]);
  }
  return clip;
}

// With length 0.5, 1.25 seconds gives 0.25 when looping and 0.5 otherwise; exactly 0.5 wraps to 0.
// Negative times count as 0, and an empty length returns early because fmod by zero is not a
// number.
float AnimationClip::LocalTime(double seconds) const {
  if (length <= 0) return 0;
  if (loop) return static_cast<float>(std::fmod(std::max(seconds, 0.0), static_cast<double>(length)));
  return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length)));
}

void AnimationClip::Sample(SceneObject& root, float time, std::vector<int>& stepped) const {
  // New entries start at -1, which matches no key, so each stepped track writes on its first pass.
  stepped.resize(tracks.size(), -1);
  AssetReadContext ctx;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const Track& track = tracks[i];
    SceneObject* target = FindByPath(root, track.path);
    Component* component = target ? target->GetComponent(*track.type->type) : nullptr;
    if (!component || track.refused) continue;  // a part that is not there is skipped, as a missing binding
    try {
      if (!track.keys.empty()) {
        // Finds the first key later than the time, then steps back one. With keys at 0 and 0.25,
        // time 0.25 or 0.3 picks key 1; a time before the first key picks key 0.
        const auto after = std::upper_bound(track.keys.begin(), track.keys.end(), time,
                                            [](float t, const auto& key) { return t < key.first; });
        const int key = after == track.keys.begin() ? 0 : static_cast<int>(after - track.keys.begin()) - 1;
        if (stepped[i] == key) continue;
        stepped[i] = key;
        track.field->read(*component, track.keys[key].second, ctx);
      } else if (track.number) {
        track.field->read(*component, NumberLike(track.field->write(*component), track.curves[0]->Evaluate(time)), ctx);
      } else {
        // Starts from the field's present value, so elements without a curve keep what other code
        // gave them.
        Json value = track.field->write(*component);
        for (size_t e = 0; e < track.curves.size() && e < value.size(); ++e)
          if (track.curves[e]) value[e] = NumberLike(value[e], track.curves[e]->Evaluate(time));
        track.field->read(*component, value, ctx);
      }
    } catch (const std::exception& e) {
      // Stops this track for good, while the other tracks go on posing.
      track.refused = true;
      Log::Error(label + ": cannot set " + track.type->name() + "." + track.field->name + ": " + e.what());
    }
  }
}

ZUDAV_REGISTER(AnimationClipAsset) {
  Assets::RegisterLoader(typeid(AnimationClip), [](const std::string& path) {
    return AnimationClip::FromJson(ReadAssetJson("animation", path), "animation \"" + path + "\"");
  });
}

}  // namespace zudav
