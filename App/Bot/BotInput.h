#pragma once
// The bot's hands: keys held and tapped, the turning axis and the pointer, sent through the same
// scripted input device a runner script uses, so the game sees nothing a person could not do.
// Game actions go to their bound keys, or, for a bot that plays by touch, to its fingers.
#include <cstdint>
#include <map>
#include <optional>

#include "App/Bot/BotTouch.h"
#include "Platform/Input/ScriptedInputDevice.h"
#include "Scripts/Input/InputAction.h"

namespace zudav {

class BotInput {
 public:
  BotInput(ScriptedInputDevice& device, bool touch) : device_(device) {
    if (touch) touch_.emplace(device);
  }

  void Hold(KeyCode key, bool down);
  // Down in the coming frame, up in the one after.
  void Tap(KeyCode key);
  void Hold(InputAction action, bool down);
  void Tap(InputAction action);
  void Turn(float mouseX);
  void Point(Vector2 pixelsFromBottomLeft);
  // Lets go of everything, for a person taking over or a game that ended.
  void ReleaseAll();

  // Hands what was decided for `frame` to the device; called once before each frame.
  void Send(uint64_t frame);

 private:
  void SendTouch(uint64_t frame, const std::map<KeyCode, bool>& keys);

  ScriptedInputDevice& device_;
  std::optional<BotTouch> touch_;
  std::map<InputAction, bool> actions_;  // by touch: as decided for the coming frame
  std::map<InputAction, int> actionTaps_;
  std::map<KeyCode, bool> held_;    // as the device last heard it
  std::map<KeyCode, bool> wanted_;  // as decided for the coming frame
  std::map<KeyCode, int> taps_;     // frames left of a tap: 2 down, 1 up
  float turn_ = 0, sentTurn_ = 0;
  bool pointerMoved_ = false;
  Vector2 pointer_{0};
};

}  // namespace zudav
