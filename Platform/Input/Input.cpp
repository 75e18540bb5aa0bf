/*
 * Answers the game's input questions by forwarding each one to the current engine's InputSystem;
 * nothing is stored here. Named buttons and axes are first turned from text into their enum
 * values, while mouse buttons are turned into key codes and then treated as keys.
 */
#include "Platform/Input/Input.h"

#include "Platform/Core/Engine.h"
#include "Platform/Input/InputSystem.h"

namespace zudav {
namespace {

// Looked up on every call and not cached, so the answers follow whichever engine is current.
InputSystem& System() { return Engine::Current().Get<InputSystem>(); }

// Buttons and axes outside the named set are never held and read 0.
template <class Test>
bool ButtonQuery(const std::string& name, Test test) {
  // An unknown name gives an empty optional, and the && then returns false before the input system
  // is even looked up.
  const auto button = FindInputButton(name);
  return button && test(System(), *button);
}

}  // namespace

bool Input::GetKey(KeyCode key) { return System().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return System().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().KeyUp(key); }
bool Input::anyKey() { return System().anyKey(); }
bool Input::anyKeyDown() { return System().anyKeyDown(); }

// Goes through GetKey, so a mouse button follows the same held, down and up rules as a keyboard
// key.
bool Input::GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }

bool Input::GetButton(const std::string& name) {
  return ButtonQuery(name, [](const InputSystem& s, InputButton b) { return s.Button(b); });
}
bool Input::GetButtonDown(const std::string& name) {
  return ButtonQuery(name, [](const InputSystem& s, InputButton b) { return s.ButtonDown(b); });
}
bool Input::GetButtonUp(const std::string& name) {
  return ButtonQuery(name, [](const InputSystem& s, InputButton b) { return s.ButtonUp(b); });
}

float Input::GetAxis(const std::string& name) {
  const auto axis = FindInputAxis(name);
  // A misspelt name reads as an axis at rest, with no error to tell the two apart.
  return axis ? System().Axis(*axis) : 0.0f;
}
// Axes are not smoothed: half a stick's deflection reads as half at once.
float Input::GetAxisRaw(const std::string& name) { return GetAxis(name); }

Vector2 Input::mousePosition() { return System().pointer(); }

// The name goes to the touch controls as it is, without FindInputButton, so it is not limited to
// the named buttons.
bool Input::GetTouchButton(std::string_view name) { return System().touch().Held(name); }
Vector2 Input::touchStick() { return System().touch().stick(); }
bool Input::touchControlsShown() { return System().touch().shown(); }

CursorLockMode Input::lockState() { return System().lockState; }
void Input::SetLockState(CursorLockMode mode) { System().lockState = mode; }
bool Input::cursorVisible() { return System().cursorVisible; }
void Input::SetCursorVisible(bool visible) { System().cursorVisible = visible; }

}  // namespace zudav
