#pragma once
#include <cstdint>
#include <string>

namespace zudav {

// The game's actions; the value indexes the input manager's state arrays.
enum class InputAction : int32_t {
  MoveLeft = 0,
  MoveRight = 1,
  MoveForward = 2,
  MoveBackward = 3,
  Interact = 4,
  UseItem = 5,
  Slot0 = 6,
  Slot1 = 7,
  Slot2 = 8,
  Slot3 = 9,
  Slot4 = 10,
  Run = 11,
  LookBehind = 12,
  Jump = 13,
  PauseOrCancel = 14,
  Count = 15,
};

inline constexpr int kInputActionCount = static_cast<int>(InputAction::Count);

// "MoveLeft" … "PauseOrCancel"; the decimal value for anything outside 0..14.
std::string InputActionName(InputAction action);

}  // namespace zudav
