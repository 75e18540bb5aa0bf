#pragma once
// Animation over time for one object tree. Each track drives one field of a component, on the
// animated object or on a descendant named by a path ("Head/Mouth"), through the field registry,
// so a clip can set a SpriteRenderer's or an Image's sprite without knowing either type:
//   {"length": 0.5, "loop": true, "tracks": [
//     {"component": "Image", "field": "sprite", "keys": [[0, "Sprites/a.png"], [0.25, "Sprites/b.png"]]},
//     {"path": "Arm", "component": "Transform", "field": "localPosition", "curves": [null, [[0, 0], [0.5, 2]], null]},
//     {"component": "Image", "field": "fillAmount", "curve": [[0, 0], [0.5, 1]]}]}
// "keys" are stepped values in the field's scene-file form; "curve" drives a number field and
// "curves" the elements of a vector or colour field (null leaves one alone). The length defaults to
// the last key's time.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Assets.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

class AnimationClip : public Asset {
 public:
  struct Track {
    std::string path;
    const TypeInfo* type = nullptr;
    const FieldInfo* field = nullptr;
    std::vector<std::pair<float, Json>> keys;           // stepped
    std::vector<std::optional<AnimationCurve>> curves;  // one per element; one alone for a number
    bool number = false;                                // "curve": the field is a single number
    // A value the field refused is reported once, not at every key or frame that writes it again.
    mutable bool refused = false;
  };
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::string label;  // the clip as messages name it: its file, or its controller's file and state

  // Throws AssetError naming `label` for anything it cannot use.
  static std::shared_ptr<AnimationClip> FromJson(const Json& j, const std::string& label);

  // The clip's own time for `seconds` since it started: wrapped when looping, else held at the end.
  float LocalTime(double seconds) const;
  // Poses `root` at clip time `time`. `stepped` remembers, per track, the key written last, so a
  // stepped value is written only when it changes; a fresh (empty) vector writes them all.
  void Sample(SceneObject& root, float time, std::vector<int>& stepped) const;
};

}  // namespace zudav
