#pragma once
// The school's pace for the chosen difficulty ("Difficulty" in the preferences): as the scene
// wakes, before any character starts, each value of that level's preset is written where its path
// points, as the runner's `set` would write it. The scene itself holds Normal's values; the
// presets are data of the scene, so the levels differ only in what the scene lists.
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Serialization/Codec.h"

namespace zudav {

// One level's values: a path of the running game ("Velko/VelkoScript.speed") and its value each.
struct DifficultyPreset {
  std::vector<std::pair<std::string, Json>> values;
};

template <>
struct Codec<DifficultyPreset> {
  // An object of paths; a path of the wrong form fails the scene's load, not the game's start.
  static void Read(DifficultyPreset& out, const Json& j, ReadContext& ctx);
  static Json Write(const DifficultyPreset& preset);
};

class DifficultyScript : public Component {
 public:
  DifficultyPreset easy, normal, hard;

  void Awake() override;
};

}  // namespace zudav
