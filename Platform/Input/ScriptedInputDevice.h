#pragma once
// Input from a script: each command is applied at the start of its frame, in the order given.
// Keys and buttons stay down and axes keep their value until a later command changes them.
#include <cstdint>
#include <map>
#include <variant>

#include "Platform/Input/InputDevice.h"

namespace zudav {

struct KeyCommand {
  KeyCode key;
  bool down;
};
struct ButtonCommand {
  InputButton button;
  bool down;
};
struct AxisCommand {
  InputAxis axis;
  float value;
};
struct PointerCommand {
  Vector2 position;  // pixels from the bottom-left corner
};
struct TouchCommand {
  int64_t finger;
  TouchPhase phase;
  Vector2 position;  // pixels from the bottom-left corner
};
using InputCommand = std::variant<KeyCommand, ButtonCommand, AxisCommand, PointerCommand, TouchCommand>;

class ScriptedInputDevice : public InputDevice {
 public:
  // A frame already begun takes the command at the start of the next one.
  void At(uint64_t frame, InputCommand command) { script_.emplace(frame, command); }
  void Poll(InputFeed& feed) override;

 private:
  std::multimap<uint64_t, InputCommand> script_;
};

}  // namespace zudav
