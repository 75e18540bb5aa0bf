#pragma once
// A whole text as one finite number, or nothing.
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "Platform/Core/FloatChars.h"

namespace zudav {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace zudav
