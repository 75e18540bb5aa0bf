#pragma once
// A source of input (the window's keyboard, mouse and gamepads; a script). The input system polls
// each device at the start of every frame, and the device reports what changed through the feed.
#include <cstdint>

#include "Platform/Core/Math.h"
#include "Platform/Input/InputBindings.h"
#include "Platform/Input/KeyCode.h"

namespace zudav {

enum class CursorLockMode { None, Locked, Confined };
enum class TouchPhase { Down, Move, Up };

class InputFeed {
 public:
  virtual ~InputFeed() = default;
  // A key released in the frame it went down still counts as held for that frame, so a quick tap
  // between two polls is never lost.
  virtual void SetKey(KeyCode key, bool down) = 0;
  // A named button held directly (an on-screen control, a script), beside its bound keys.
  virtual void SetButton(InputButton button, bool down) = 0;
  // Kept until the device sets it again; a per-frame amount (mouse motion) is reset by its device.
  virtual void SetAxis(InputAxis axis, float value) = 0;
  virtual void SetPointer(Vector2 pixelsFromBottomLeft) = 0;
  // A finger landing, moving or leaving the screen; `finger` tells the fingers of one touch apart.
  virtual void Touch(int64_t finger, TouchPhase phase, Vector2 pixelsFromBottomLeft) = 0;
  // The number of the frame being formed (Time::frameCount once the frame has begun).
  virtual uint64_t frame() const = 0;
};

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  virtual void Poll(InputFeed& feed) = 0;
};

}  // namespace zudav
