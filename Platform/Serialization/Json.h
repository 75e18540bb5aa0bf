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

}  // namespace zudav
