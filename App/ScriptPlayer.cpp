/*
 * Splits a parsed script between the input device, which gets its commands with their frame
 * numbers up front, and a list played here. Two positions move through that list: BeforeFrame
 * advances applied_ and skips watches, then AfterFrame brings watched_ up to it and runs only the
 * watches.
 */
#include "App/ScriptPlayer.h"

#include <algorithm>

namespace zudav {

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string label, ScriptedInputDevice& input,
                           Watcher watcher)
    : label_(std::move(label)), watcher_(std::move(watcher)) {
  for (ScriptCommand& c : commands) {
    if (auto* command = std::get_if<InputCommand>(&c.action)) input.At(c.frame, *command);
    else commands_.push_back(std::move(c));
  }
  // Stable, so commands for the same frame keep the order of the script: a set written before a
  // call is applied first.
  std::stable_sort(commands_.begin(), commands_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
}

void ScriptPlayer::BeforeFrame(uint64_t frame) {
  // Using <= also picks up commands whose frame has already passed.
  for (; applied_ < commands_.size() && commands_[applied_].frame <= frame; ++applied_)
    if (!std::holds_alternative<WatchCommand>(commands_[applied_].action)) Apply(commands_[applied_]);
}

void ScriptPlayer::AfterFrame() {
  for (; watched_ < applied_; ++watched_)
    if (std::holds_alternative<WatchCommand>(commands_[watched_].action)) Apply(commands_[watched_]);
}

// Path and pad errors don't know the script, so the line stored with the command is added here.
void ScriptPlayer::Apply(const ScriptCommand& command) {
  try {
    if (auto* set = std::get_if<SetCommand>(&command.action)) set->path.Write(set->value);
    else if (auto* call = std::get_if<CallCommand>(&command.action)) call->path.Invoke(call->argument);
    else if (auto* watch = std::get_if<WatchCommand>(&command.action)) watcher_(watch->path.text(), watch->path.Read());
    else if (auto* pad = std::get_if<PadCommand>(&command.action)) ApplyToVirtualPad(*pad);
  } catch (const PadError& e) {
    throw ScriptError(label_ + ":" + std::to_string(command.line) + ": " + e.what());
  } catch (const PathError& e) {
    throw ScriptError(label_ + ":" + std::to_string(command.line) + ": " + e.what());
  }
}

}  // namespace zudav
