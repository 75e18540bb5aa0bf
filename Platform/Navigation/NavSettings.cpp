/*
 * Reads a scene's navigation block into a NavSettings, key by key over the defaults. Input that
 * does not fit is logged and leaves its field as it was, so one bad key does not cost the others.
 */
#include "Platform/Navigation/NavSettings.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Serialization/Json.h"

namespace zudav {
namespace {
// Sizes of agents and cells, in units: far beyond any character or level of ours.
constexpr double kLargest = 1000;
}  // namespace

NavSettings NavSettings::FromJson(const std::string* text, const std::string& where) {
  NavSettings s;
  if (!text) return s;
  // With exceptions turned off, text that does not parse gives a discarded value, which is no
  // object and so ends in the error below.
  const Json j = Json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    Log::Error(where + "navigation: the settings are not an object");
    return s;
  }
  struct Number {
    const char* key;
    float* value;
    float least;
  };
  // The cell sizes must be at least 0.01 when written, although their default is 0: a block asks
  // for a derived size by leaving the key out. Widened to double, 0.01f is slightly below 0.01, so
  // a written 0.01 passes.
  const Number numbers[] = {{"agentRadius", &s.agentRadius, 0},  {"agentHeight", &s.agentHeight, 0.01f},
                            {"agentMaxClimb", &s.agentMaxClimb, 0}, {"agentMaxSlope", &s.agentMaxSlope, 0},
                            {"cellSize", &s.cellSize, 0.01f},      {"cellHeight", &s.cellHeight, 0.01f}};
  for (auto& [key, value] : j.items()) {
    if (key == "tileSize") {
      // Tile and border together must fit the tile cache's byte-sized layers.
      if (value.is_number_integer() && value.get<int64_t>() >= 8 && value.get<int64_t>() <= 200) s.tileSize = value.get<int>();
      else Log::Error(where + "navigation: \"tileSize\" is a whole number from 8 to 200");
      continue;
    }
    auto it = std::find_if(std::begin(numbers), std::end(numbers), [&, name = key](const Number& n) { return name == n.key; });
    if (it == std::end(numbers)) {
      Log::Warning(where + "navigation: unknown setting \"" + key + "\"");
    } else if (!value.is_number() || !(value.get<double>() >= it->least && value.get<double>() <= kLargest)) {
      Log::Error(where + "navigation: \"" + key + "\" is a number from " + std::to_string(it->least) + " to " +
                 std::to_string(kLargest));
    } else {
      *it->value = value.get<float>();
    }
  }
  return s;
}

}  // namespace zudav
