#pragma once
// Plays a runner script into a running engine: its input goes to the scripted device at once, its
// set and call apply at the start of their frame, and its watches read as their frame ends.
#include <functional>
#include <string>
#include <vector>

#include "App/RunnerScript.h"

namespace zudav {

class ScriptPlayer {
 public:
  using Watcher = std::function<void(const std::string& path, const Json& value)>;
  ScriptPlayer(std::vector<ScriptCommand> commands, std::string label, ScriptedInputDevice& input, Watcher watcher);

  // Both throw ScriptError naming the script's line when a path cannot be set, called or read.
  void BeforeFrame(uint64_t frame);
  void AfterFrame();

 private:
  void Apply(const ScriptCommand& command);

  std::vector<ScriptCommand> commands_;  // set, call and watch, in frame order
  std::string label_;
  Watcher watcher_;
  size_t applied_ = 0;  // commands before this one are done
  size_t watched_ = 0;
};

}  // namespace zudav
