#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace zudav {

using Json = nlohmann::json;

// Parses JSON with // and /* */ comments. Throws JsonError naming the line.
struct JsonError : std::runtime_error {
  JsonError(const std::string& message, int line) : std::runtime_error(message), line(line) {}
  int line;
};
Json ParseJsonWithComments(const std::string& text);
int LineOfOffset(const std::string& text, size_t offset);
// Where element `index` of the first array opening at or after `from` starts, in a text that
// parses; `from` when there is no such element.
size_t OffsetOfElement(const std::string& text, size_t from, size_t index);

}  // namespace zudav
