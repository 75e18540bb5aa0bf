#pragma once
// The named buttons and axes the game reads, and the keys that drive them by default (a game may
// bind an axis to other keys, see Input::BindAxisKeys). Every device shares this one mapping, so a
// key does the same in a window and in a script.
#include <optional>
#include <span>
#include <string_view>

#include "Platform/Input/KeyCode.h"

namespace zudav {

enum class InputButton { Fire1, Fire2, Run };
enum class InputAxis { MouseX, MouseScrollWheel, Forward, Strafe };
inline constexpr int kInputButtonCount = 3;
inline constexpr int kInputAxisCount = 4;

std::optional<InputButton> FindInputButton(std::string_view name);  // "Fire1", "Fire2", "Run"
std::optional<InputAxis> FindInputAxis(std::string_view name);      // "Mouse X", "Mouse ScrollWheel", "Forward", "Strafe"
const char* InputButtonName(InputButton button);
const char* InputAxisName(InputAxis axis);

// Keys that hold the button; any one of them is enough.
std::span<const KeyCode> ButtonKeys(InputButton button);
// Keys that push the axis to +1 or -1 by default; the pointer-driven axes have none.
struct AxisKeys {
  std::span<const KeyCode> positive;
  std::span<const KeyCode> negative;
};
AxisKeys AxisKeysOf(InputAxis axis);

}  // namespace zudav
