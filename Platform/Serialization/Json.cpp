#include "Platform/Serialization/Json.h"

#include <algorithm>

namespace zudav {

int LineOfOffset(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

Json ParseJsonWithComments(const std::string& text) {
  try {
    return Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    // nlohmann's message starts with its own "[json.exception...] parse error at line L, column C: ".
    const auto colon = what.find(": ", what.find("parse error"));
    if (colon != std::string::npos) what = what.substr(colon + 2);
    throw JsonError(what, LineOfOffset(text, e.byte > 0 ? e.byte - 1 : 0));
  }
}

}  // namespace zudav
