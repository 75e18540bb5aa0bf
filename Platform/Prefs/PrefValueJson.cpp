#include "Platform/Prefs/PrefValueJson.h"

#include <cmath>
#include <limits>

namespace zudav {

nlohmann::json ToJson(const PrefValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

std::optional<PrefValue> PrefValueFromJson(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    const double v = value.get<double>();
    if (!(std::abs(v) <= std::numeric_limits<float>::max())) return std::nullopt;  // beyond a float
    return static_cast<float>(v);
  }
  if (value.is_number_integer()) {
    // Unsigned numbers above the signed range read as the signed maximum; both are out of range.
    const auto v = value.is_number_unsigned() && value.get<uint64_t>() > std::numeric_limits<int64_t>::max()
                       ? std::numeric_limits<int64_t>::max()
                       : value.get<int64_t>();
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) return static_cast<int32_t>(v);
  }
  return std::nullopt;
}

}  // namespace zudav
