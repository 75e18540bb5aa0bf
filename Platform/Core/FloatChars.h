#pragma once
// std::from_chars and std::to_chars for floating point, in the "C" form whatever the locale. The
// browser build's libc++ has only the integer ones; there (where the locale is always "C") strtod
// does the reading with from_chars's rules (no white space, no '+', no hexadecimal), and the
// writing is the shortest %g that reads back as the same value.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace zudav {

#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
inline constexpr bool kStdFloatChars = true;
#else
inline constexpr bool kStdFloatChars = false;
#endif

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  if constexpr (!std::is_floating_point_v<T> || kStdFloatChars) {
    return std::from_chars(first, last, value);
  } else {
    const std::string text(first, last);
    const size_t digits = text.starts_with('-') ? 1 : 0;
    const bool refused = text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+';
    // "0x…" reads as the 0 alone, as from_chars's general format does.
    const size_t hex = text.find_first_of("xX");
    const std::string read = hex != std::string::npos && hex == digits + 1 && text[digits] == '0' ? text.substr(0, hex) : text;
    char* end = nullptr;
    errno = 0;
    const T parsed = std::is_same_v<T, float> ? std::strtof(read.c_str(), &end) : std::strtod(read.c_str(), &end);
    if (refused || end == read.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - read.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
  }
}

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
  if constexpr (!std::is_floating_point_v<T> || kStdFloatChars) {
    return std::to_chars(first, last, value);
  } else {
    char text[40];
    for (int precision = 1; precision <= 17; ++precision) {
      std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
      if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
    }
    const size_t length = std::char_traits<char>::length(text);
    if (length > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
    std::char_traits<char>::copy(first, text, length);
    return {first + length, std::errc()};
  }
}

}  // namespace zudav
