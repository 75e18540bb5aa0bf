/*
 * Reads each level's preset as a list of property paths and values, and on waking writes the
 * chosen level's list into the running scene. Paths are checked for form during the read, but the
 * objects they point to are looked for only on waking.
 */
#include "Scripts/GameFlow/DifficultyScript.h"

#include "Platform/Core/Log.h"
#include "Platform/Serialization/PropertyPath.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {

void Codec<DifficultyPreset>::Read(DifficultyPreset& out, const Json& j, ReadContext&) {
  if (!j.is_object()) throw FieldError("expected an object of paths and their values");
  out.values.clear();
  for (const auto& [path, value] : j.items()) {
    try {
      // Built only for its check of the form; the path is kept as text and resolved again in
      // Awake.
      PropertyPath::Value(path);
    } catch (const PathError& e) {
      throw FieldError(std::string("\"") + path + "\": " + e.what());
    }
    out.values.emplace_back(path, value);
  }
}

Json Codec<DifficultyPreset>::Write(const DifficultyPreset& preset) {
  Json j = Json::object();
  for (const auto& [path, value] : preset.values) j[path] = value;
  return j;
}

void DifficultyScript::Awake() {
  const int32_t level = settings::Get(settings::kDifficulty);
  // Any level other than 0 or 2 counts as normal.
  const DifficultyPreset& preset = level == 0 ? easy : level == 2 ? hard : normal;
  for (const auto& [path, value] : preset.values) {
    try {
      // Caught path by path, so one that fails does not keep the rest of the preset from being
      // written.
      PropertyPath::Value(path).Write(value);
    } catch (const PathError& e) {
      // A preset naming what this scene lacks leaves that value as the scene has it.
      Log::Error(std::string("Difficulty: ") + e.what());
    }
  }
}

ZUDAV_REGISTER(DifficultyScript) {
  Register<DifficultyScript>("DifficultyScript")
      .Field("easy", &DifficultyScript::easy)
      .Field("normal", &DifficultyScript::normal)
      .Field("hard", &DifficultyScript::hard);
}

}  // namespace zudav
