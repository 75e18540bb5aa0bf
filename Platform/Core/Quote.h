#pragma once
// A text as a message quotes it: in double quotes, cut to a readable length (a 2 MB line or a name
// of 100,000 characters would bury the rest of the message).
#include <string>
#include <string_view>

namespace zudav {

inline std::string Quote(std::string_view text) {
  constexpr size_t kMost = 80;
  if (text.size() <= kMost) return "\"" + std::string(text) + "\"";
  // Cut where no UTF-8 character is split.
  size_t cut = kMost;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  return "\"" + std::string(text.substr(0, cut)) + "…\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace zudav
