#include "Platform/Serialization/Json.h"

#include <algorithm>
#include <cctype>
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

// Moves `i` to the last character of the string or comment that starts there, if one does.
void SkipStringOrComment(const std::string& text, size_t& i) {
  if (text[i] == '"') {
    for (++i; i < text.size() && text[i] != '"'; ++i)
      if (text[i] == '\\') ++i;
  } else if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
    i = std::min(text.find('\n', i), text.size());
  } else if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '*') {
    const size_t end = text.find("*/", i + 2);
    i = end == std::string::npos ? text.size() : end + 1;
  }
}

// The offset where the text first nests deeper than kMaxDepth, outside strings and comments.
std::optional<size_t> TooDeep(const std::string& text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    SkipStringOrComment(text, i);
    if (i >= text.size()) break;
    const char c = text[i];
    if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

// The first offset from `i` on that is neither blank nor inside a comment.
size_t SkipBlanks(const std::string& text, size_t i) {
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text[i] == '/') {
      SkipStringOrComment(text, i);
      ++i;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace

Json ParseJsonWithComments(const std::string& text) {
  // An editor's "Unicode" is often UTF-16, whose first bytes would read as a syntax error.
  if (text.starts_with("\xff\xfe") || text.starts_with("\xfe\xff")) throw JsonError("the file is UTF-16 text, not UTF-8", 1);
  // The parser takes a NUL byte for the end of the text, so what follows it would go unread.
  if (const size_t nul = text.find('\0'); nul != std::string::npos)
    throw JsonError("a NUL byte, which no text holds", LineOfOffset(text, nul));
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

size_t OffsetOfElement(const std::string& text, size_t from, size_t index) {
  size_t i = text.find('[', from);
  if (i == std::string::npos) return from;
  size_t count = 0;
  int depth = 0;
  for (i = SkipBlanks(text, i + 1); i < text.size(); ++i) {
    if (depth == 0 && count == index) return i;
    SkipStringOrComment(text, i);
    if (i >= text.size()) break;
    const char c = text[i];
    if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth < 0) break;
    } else if (c == ',' && depth == 0) {
      ++count;
      i = SkipBlanks(text, i + 1) - 1;
    }
  }
  return from;
}

}  // namespace zudav
