#pragma once
// Preference values as JSON: a text, a whole number that fits 32 bits, or another number (a float).
#include <optional>

#include <nlohmann/json.hpp>

#include "Platform/Prefs/PrefsStore.h"

namespace zudav {

nlohmann::json ToJson(const PrefValue& value);
std::optional<PrefValue> PrefValueFromJson(const nlohmann::json& value);

}  // namespace zudav
