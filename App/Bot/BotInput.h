#pragma once
// The bot's hands: keys held and tapped, the turning axis and the pointer, sent through the same
// scripted input device a runner script uses, so the game sees nothing a person could not do.
#include <cstdint>
#include <map>

#include "Platform/Input/ScriptedInputDevice.h"

namespace zudav {

class BotInput {
 public:
  explicit BotInput(ScriptedInputDevice& device) : device_(device) {}

  void Hold(KeyCode key, bool down);
  // Down in the coming frame, up in the one after.
  void Tap(KeyCode key);
  void Turn(float mouseX);
  void Point(Vector2 pixelsFromBottomLeft);
  // Lets go of everything, for a person taking over or a game that ended.
  void ReleaseAll();

  // Hands what was decided for `frame` to the device; called once before each frame.
  void Send(uint64_t frame);

 private:
  ScriptedInputDevice& device_;
  std::map<KeyCode, bool> held_;    // as the device last heard it
  std::map<KeyCode, bool> wanted_;  // as decided for the coming frame
  std::map<KeyCode, int> taps_;     // frames left of a tap: 2 down, 1 up
  float turn_ = 0, sentTurn_ = 0;
  bool pointerMoved_ = false;
  Vector2 pointer_{0};
};

}  // namespace zudav
