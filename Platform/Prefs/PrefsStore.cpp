/*
 * Stores a value of whatever kind under its key, replacing one of another kind, but turns away NaN
 * and infinities before touching the map.
 */
#include "Platform/Prefs/PrefsStore.h"

#include <cmath>

#include "Platform/Core/Log.h"

namespace zudav {

void PrefsStore::Set(const std::string& key, PrefValue value) {
  if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    Log::Warning("The preference \"" + key + "\" cannot hold " + std::to_string(*f) + "; it keeps its value");
    return;
  }
  values_[key] = std::move(value);
}

}  // namespace zudav
