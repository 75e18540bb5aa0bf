/*
 * Changes the stored values and raises the revision only when something really changed, which is
 * how PrefsSystem knows a save is due.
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
  // Adds only an absent key; value is copied because the comparison below still needs it.
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (it->second == value) return;
    it->second = std::move(value);
  }
  ++revision_;
}

void PrefsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) ++revision_;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  ++revision_;
}

}  // namespace zudav
