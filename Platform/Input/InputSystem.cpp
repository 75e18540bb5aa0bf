/*
 * Forms one steady input state a frame from what the devices report. BeginFrame saves the last
 * state as previous_, carries out postponed releases, polls the devices, then merges keys, direct
 * buttons, touch and axes into the values queries read. During the poll the setters compare
 * against previous_ to spot a tap that began since the last frame, so that copy must come first.
 */
#include "Platform/Input/InputSystem.h"

#include <cmath>

#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"

namespace zudav {
// Polling runs before the frame is counted: with frameCount at 41, the devices are forming frame
// 42.
uint64_t InputSystem::frame() const { return Time::frameCount + 1; }

void InputSystem::BeginFrame() {
  previous_ = current_;
  // Done before the poll, so that a key pressed again in this poll is not wiped by last frame's
  // release.
  keys_ &= ~releaseKeys_;
  releaseKeys_.reset();
  for (size_t b = 0; b < buttons_.size(); ++b) buttons_[b] = buttons_[b] && !releaseButtons_[b];
  releaseButtons_.fill(false);

  touch_.BeginPoll();
  for (auto& device : devices_) device->Poll(*this);
  touch_.EndPoll(playing(), Screen::height);
  // Runs after the devices, so a touch value replaces theirs; an empty report leaves the device's
  // value alone.
  for (int a = 0; a < kInputAxisCount; ++a)
    if (const auto value = touch_.AxisReport(static_cast<InputAxis>(a))) axes_[a] = *value;

  current_.keys = keys_;
  current_.any = keys_.any();
  bool buttonWentDown = false;
  for (int b = 0; b < kInputButtonCount; ++b) {
    const auto button = static_cast<InputButton>(b);
    const bool direct = buttons_[b] || touch_.Held(InputButtonName(button));
    current_.buttons[b] = direct || AnyHeld(ButtonKeys(button));
    current_.any = current_.any || direct;
    // Key presses are caught by the key comparison below; this adds buttons held directly, unless
    // the button was already held last frame.
    buttonWentDown = buttonWentDown || (direct && !previous_.buttons[b]);
  }
  anyKeyDown_ = (current_.keys & ~previous_.keys).any() || buttonWentDown;

  // Keys and devices may drive the same axis; the stronger push wins.
  for (int a = 0; a < kInputAxisCount; ++a) {
    const AxisKeys bound = AxisKeysOf(static_cast<InputAxis>(a));
    // Opposite keys held together cancel to 0, so a stick at 0.4 still reads 0.4; with one key
    // held the result is 1 or -1. On a tie the device's value is kept.
    const float fromKeys = (AnyHeld( bound.positive) ? 1.0f : 0.0f) - (AnyHeld( bound.negative) ? 1.0f : 0.0f);
    axisValues_[a] = std::fabs(fromKeys) > std::fabs(axes_[a]) ? fromKeys : axes_[a];
  }
}

void InputSystem::SetKey(KeyCode key, bool down) {
  if (down) touch_.OtherInputUsed();
  PressKey(key, down);
}

void InputSystem::SetPointer(Vector2 position) {
  touch_.OtherInputUsed();
  pointer_ = position;
}

void InputSystem::Touch(int64_t finger, TouchPhase phase, Vector2 position) {
  touch_.Touch(finger, phase, position, playing());
}

void InputSystem::PressKey(KeyCode key, bool down) {
  if (!InRange(key)) return;
  const auto k = static_cast<size_t>(key);
  if (down) {
    keys_.set(k);
    releaseKeys_.reset(k);
  } else if (keys_[k] && !previous_.keys[k]) {
    releaseKeys_.set(k);
  } else {
    keys_.reset(k);
  }
}

void InputSystem::SetButton(InputButton button, bool down) {
  const size_t b = Index(button);
  if (down) {
    buttons_[b] = true;
    releaseButtons_[b] = false;
  } else if (buttons_[b] && !previous_.buttons[b]) {
    releaseButtons_[b] = true;
  } else {
    buttons_[b] = false;
  }
}

void InputSystem::SetAxis(InputAxis axis, float value) { axes_[Index(axis)] = value; }

}  // namespace zudav
