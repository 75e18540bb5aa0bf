/*
 * Holds the fixed tables that tie named buttons and axes to their default keys, and finds rows by
 * name or by enum value. The enum value is the row's index, so table order and enum order must
 * agree.
 */
#include "Platform/Input/InputBindings.h"

namespace zudav {
namespace {

struct ButtonEntry {
  const char* name;
  std::span<const KeyCode> keys;
};
struct AxisEntry {
  const char* name;
  AxisKeys keys;
};

constexpr KeyCode kFire1[] = {KeyCode::Mouse0, KeyCode::LeftControl};
constexpr KeyCode kFire2[] = {KeyCode::Mouse1, KeyCode::LeftAlt};
constexpr KeyCode kRun[] = {KeyCode::LeftShift};
constexpr KeyCode kForward[] = {KeyCode::W, KeyCode::UpArrow};
constexpr KeyCode kBackward[] = {KeyCode::S, KeyCode::DownArrow};
constexpr KeyCode kRight[] = {KeyCode::D, KeyCode::RightArrow};
constexpr KeyCode kLeft[] = {KeyCode::A, KeyCode::LeftArrow};

constexpr ButtonEntry kButtons[kInputButtonCount] = {{"Fire1", kFire1}, {"Fire2", kFire2}, {"Run", kRun}};
// Positive keys come first in each pair: W pushes "Forward" to +1 and S to -1.
constexpr AxisEntry kAxes[kInputAxisCount] = {
    {"Mouse X", {}}, {"Mouse ScrollWheel", {}}, {"Forward", {kForward, kBackward}}, {"Strafe", {kRight, kLeft}}};

}  // namespace

// The match is exact, case included: "Run" sits at index 2 and gives InputButton::Run, while "run"
// gives nullopt.
std::optional<InputButton> FindInputButton(std::string_view name) {
  for (int i = 0; i < kInputButtonCount; ++i)
    if (name == kButtons[i].name) return static_cast<InputButton>(i);
  return std::nullopt;
}

std::optional<InputAxis> FindInputAxis(std::string_view name) {
  for (int i = 0; i < kInputAxisCount; ++i)
    if (name == kAxes[i].name) return static_cast<InputAxis>(i);
  return std::nullopt;
}

// The index is not checked here, so the argument must be a named enum value.
const char* InputButtonName(InputButton button) { return kButtons[static_cast<int>(button)].name; }
const char* InputAxisName(InputAxis axis) { return kAxes[static_cast<int>(axis)].name; }
std::span<const KeyCode> ButtonKeys(InputButton button) { return kButtons[static_cast<int>(button)].keys; }
AxisKeys AxisKeysOf(InputAxis axis) { return kAxes[static_cast<int>(axis)].keys; }

}  // namespace zudav
