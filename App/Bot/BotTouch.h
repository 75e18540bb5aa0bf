#pragma once
// The bot's fingers, for a bot that plays through the on-screen touch controls: what it wants held
// (game actions), the turn it wants this frame and its clicks become fingers on the school's
// controls, found where the scene's touch controls lie, as a person's thumbs would. Outside play
// (menus, the pause screen) a click is a tap where the pointer is.
#include <cstdint>
#include <set>
#include <vector>

#include "Platform/Input/ScriptedInputDevice.h"
#include "Scripts/Input/InputAction.h"

namespace zudav {

class TouchControl;

class BotTouch {
 public:
  explicit BotTouch(ScriptedInputDevice& device) : device_(device) {}

  struct Intent {
    std::set<InputAction> held;
    float turn = 0;  // "Mouse X" for the frame
    bool click = false;
    Vector2 pointer{0};
  };
  void Send(uint64_t frame, const Intent& intent);

 private:
  void Put(uint64_t frame, int64_t finger, TouchPhase phase, Vector2 at);
  void Lift(uint64_t frame, int64_t finger);
  void Sticks(uint64_t frame, const Intent& intent, const TouchControl& stick);
  void Looks(uint64_t frame, const Intent& intent, const TouchControl& look,
             const std::vector<const TouchControl*>& buttons);

  ScriptedInputDevice& device_;
  std::set<int64_t> down_;      // fingers on the screen
  Vector2 positions_[64] = {};  // by finger
  Vector2 stickOrigin_{0};      // where the stick's finger landed
};

}  // namespace zudav
