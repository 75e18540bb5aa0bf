#pragma once
// A whole text as one finite number, or nothing; and, for a message, what a text is instead.
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// "too large" (or "too close to zero", for a fraction too small for a float) when the text is a
// number that T cannot hold, "not a number" otherwise.
template <class T>
const char* NotANumberReason(const std::string& text) {
  T value{};
  const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
  const bool whole = !text.empty() && end == text.data() + text.size();
  if (whole && error == std::errc::result_out_of_range) {
    if constexpr (std::is_floating_point_v<T>)
      if (std::fabs(std::strtold(text.c_str(), nullptr)) < 1) return "too close to zero";
    return "too large";
  }
  if constexpr (std::is_floating_point_v<T>)
    if (whole && error == std::errc() && std::isinf(value)) return "too large";
  return "not a number";
}

}  // namespace zudav
