#include "Platform/Serialization/Json.h"

#include <algorithm>
#include <optional>

namespace zudav {

int LineOfOffset(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

namespace {

// Deeper than any file of ours; reading and freeing a value walk it recursively, so an unbounded
// depth would overflow the stack.
constexpr int kMaxDepth = 128;

// The offset where the text first nests deeper than kMaxDepth, outside strings and comments.
std::optional<size_t> TooDeep(const std::string& text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = std::min(text.find('\n', i), text.size());
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = std::min(text.find("*/", i + 2), text.size());
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

Json ParseJsonWithComments(const std::string& text) {
  if (auto at = TooDeep(text)) throw JsonError("nested deeper than " + std::to_string(kMaxDepth) + " levels", LineOfOffset(text, *at));
  try {
    return Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    // nlohmann's message starts with its own "[json.exception...] parse error at line L, column C: ".
    const auto colon = what.find(": ", what.find("parse error"));
    if (colon != std::string::npos) what = what.substr(colon + 2);
    throw JsonError(what, LineOfOffset(text, e.byte > 0 ? e.byte - 1 : 0));
  } catch (const Json::exception& e) {
    // A number beyond a double ("1e400") is an out_of_range error without a position.
    // Its message quotes the number, which locates it.
    std::string what = e.what();
    const auto bracket = what.find("] ");
    if (bracket != std::string::npos) what = what.substr(bracket + 2);
    const auto open = what.find('\''), close = what.rfind('\'');
    const size_t at = open < close ? text.find(what.substr(open + 1, close - open - 1)) : 0;
    throw JsonError(what, LineOfOffset(text, at == std::string::npos ? 0 : at));
  }
}

}  // namespace zudav
