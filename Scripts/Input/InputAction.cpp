/*
 * Names each action through a table kept in the enum's order; InputManager builds its storage keys
 * from these names, so renaming one leaves its stored binding unread.
 */
#include "Scripts/Input/InputAction.h"

#include <array>

namespace zudav {

std::string InputActionName(InputAction action) {
  static constexpr std::array<const char*, kInputActionCount> kNames = {
      "MoveLeft", "MoveRight", "MoveForward", "MoveBackward", "Interact", "UseItem",  "Slot0",        "Slot1",
      "Slot2",    "Slot3",     "Slot4",       "Run",          "LookBehind", "Jump", "PauseOrCancel"};
  const int index = static_cast<int>(action);
  if (index < 0 || index >= kInputActionCount) return std::to_string(index);
  return kNames[index];
}

}  // namespace zudav
