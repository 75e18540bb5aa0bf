#pragma once
// A runner script: one command a line, applied at the start of its frame ('#' starts a comment).
//   <frame> key <KeyCodeName> down|up
//   <frame> button <Fire1|Fire2|Run> down|up
//   <frame> axis "<Mouse X|Mouse ScrollWheel|Forward|Strafe>" <value>
//   <frame> pointer <x> <y>
//   <frame> touch <finger> down|move|up <x> <y>     (pixels from the bottom-left corner)
//   <frame> set <PATH> <json value>
//   <frame> call <PATH> [json argument]
//   <frame> watch <PATH>
// A path with spaces is written in double quotes for set and call; watch takes the rest of the line.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Input/ScriptedInputDevice.h"
#include "Platform/Serialization/PropertyPath.h"

namespace zudav {

// "FILE:LINE: what is wrong".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SetCommand {
  PropertyPath path;
  Json value;
};
struct CallCommand {
  PropertyPath path;
  Json argument;  // null when none was given
};
struct WatchCommand {
  PropertyPath path;
};

struct ScriptCommand {
  uint64_t frame;
  int line;
  std::variant<InputCommand, SetCommand, CallCommand, WatchCommand> action;
};

// Throws ScriptError naming `fileLabel` and the line.
std::vector<ScriptCommand> ParseRunnerScript(const std::string& text, const std::string& fileLabel);

}  // namespace zudav
