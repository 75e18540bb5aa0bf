#pragma once
// The runner's output: one JSON object a line on stdout.
//   {"frame":N,"watch":PATH,"value":V}
//   {"frame":N,"event":KIND,...}   scene, sound, log, quit, url, presence
//   {"bench":{"frames":N,"mean_us":…,"p50_us":…,"p99_us":…,"max_us":…}}
#include <cstdint>
#include <cstdio>
#include <string>

#include "Platform/Serialization/Json.h"

namespace zudav {

// Keys stay in the order written, as the lines above show them.
using JsonLine = nlohmann::ordered_json;

class JsonLines {
 public:
  explicit JsonLines(std::FILE* out) : out_(out) {}
  void Watch(uint64_t frame, const std::string& path, const Json& value);
  void Event(uint64_t frame, const std::string& kind, const JsonLine& fields = JsonLine::object());
  void Write(const JsonLine& line);

 private:
  std::FILE* out_;
};

// Floats carried as doubles print as the shortest text that reads back as the same float
// (0.1, not 0.10000000149011612).
JsonLine ShortFloats(JsonLine value);

}  // namespace zudav
