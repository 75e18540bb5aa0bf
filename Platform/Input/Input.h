#pragma once
// What the game asks of its input: keys by key code (mouse and gamepad buttons included), named
// buttons and axes, the pointer and the cursor. Answers hold for the whole frame.
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Platform/Input/InputDevice.h"
#include "Platform/Input/KeyCode.h"

namespace zudav {

struct Input {
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle, 3..6 extra
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // "Fire1", "Fire2", "Run"
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  // "Mouse X", "Mouse ScrollWheel", "Forward", "Strafe"
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);

  static Vector2 mousePosition();  // pixels from the bottom-left corner

  // The on-screen touch controls (TouchControls.h): a button target of this name is held; the
  // stick's deflection (x sideways, y forward); whether the controls show (a finger touched the
  // screen since a key or the mouse was last used).
  static bool GetTouchButton(std::string_view name);
  static Vector2 touchStick();
  static bool touchControlsShown();

  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool cursorVisible();
  static void SetCursorVisible(bool visible);
};

}  // namespace zudav
