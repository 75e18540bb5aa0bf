#pragma once
// The input of the current frame, formed at its start from every device: keys held, gone down and
// gone up by key code, the named buttons and axes, the pointer, and the cursor state that the
// window applies. Fingers go to the touch layer, which adds its buttons and axes to the frame's.
#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "Platform/Core/Subsystem.h"
#include "Platform/Input/InputDevice.h"
#include "Platform/Input/TouchControls.h"

namespace zudav {

class InputSystem : public Subsystem, private InputFeed, private TouchPointer {
 public:
  InputSystem() : touch_(*this) {}

  template <class T, class... Args>
  T& AddDevice(Args&&... args) {
    auto device = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *device;
    devices_.push_back(std::move(device));
    return ref;
  }

  void BeginFrame() override;

  bool Key(KeyCode key) const { return Held(current_, key); }
  bool KeyDown(KeyCode key) const { return Held(current_, key) && !Held(previous_, key); }
  bool KeyUp(KeyCode key) const { return !Held(current_, key) && Held(previous_, key); }
  bool anyKey() const { return current_.any; }
  bool anyKeyDown() const { return anyKeyDown_; }

  bool Button(InputButton b) const { return current_.buttons[Index(b)]; }
  bool ButtonDown(InputButton b) const { return current_.buttons[Index(b)] && !previous_.buttons[Index(b)]; }
  bool ButtonUp(InputButton b) const { return !current_.buttons[Index(b)] && previous_.buttons[Index(b)]; }
  float Axis(InputAxis a) const { return axisValues_[Index(a)]; }

  Vector2 pointer() const { return pointer_; }

  TouchControls& touch() { return touch_; }
  const TouchControls& touch() const { return touch_; }

  CursorLockMode lockState = CursorLockMode::None;
  bool cursorVisible = true;

 private:
  // Key codes of the table all lie below this; others are never held.
  static constexpr int kKeySpace = 1024;
  struct FrameState {
    std::bitset<kKeySpace> keys;
    std::array<bool, kInputButtonCount> buttons{};
    bool any = false;
  };
  template <class E>
  static size_t Index(E e) {
    return static_cast<size_t>(e);
  }
  static bool InRange(KeyCode key) { return static_cast<uint32_t>(key) < static_cast<uint32_t>(kKeySpace); }
  static bool Held(const FrameState& s, KeyCode key) { return InRange(key) && s.keys[static_cast<size_t>(key)]; }

  bool AnyHeld(std::span<const KeyCode> bound) const {
    for (KeyCode k : bound)
      if (keys_[static_cast<size_t>(k)]) return true;
    return false;
  }

  // From the devices: a key pressed or the mouse moved hides the touch controls.
  void SetKey(KeyCode key, bool down) override;
  void SetButton(InputButton button, bool down) override;
  void SetAxis(InputAxis axis, float value) override;
  void SetPointer(Vector2 position) override;
  void Touch(int64_t finger, TouchPhase phase, Vector2 position) override;
  uint64_t frame() const override;
  // From the touch layer's finger that acts as the mouse.
  void PointAt(Vector2 position) override { pointer_ = position; }
  void PressPointer(bool down) override { PressKey(KeyCode::Mouse0, down); }
  void PressKey(KeyCode key, bool down);
  bool playing() const { return lockState == CursorLockMode::Locked; }

  std::vector<std::unique_ptr<InputDevice>> devices_;
  // What the devices report, kept between frames.
  std::bitset<kKeySpace> keys_;
  std::array<bool, kInputButtonCount> buttons_{};
  std::array<float, kInputAxisCount> axes_{};
  // Released in the frame they went down: they let go at the start of the next one.
  std::bitset<kKeySpace> releaseKeys_;
  std::array<bool, kInputButtonCount> releaseButtons_{};
  Vector2 pointer_{0};
  TouchControls touch_;

  FrameState current_, previous_;
  std::array<float, kInputAxisCount> axisValues_{};
  bool anyKeyDown_ = false;
};

}  // namespace zudav
