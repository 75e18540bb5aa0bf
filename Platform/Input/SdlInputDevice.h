#pragma once
// The window's keyboard, mouse and gamepads. The frame driver hands it every SDL event as they
// arrive; at the start of each frame it reports what happened since the last one, in order, so a
// key pressed and released between two frames still counts for one.
//
// Scales: "Mouse X" is the frame's relative mouse motion times kMouseXPerPixel (the game turns by
// "Mouse X" times its sensitivity each frame: 0.0015 gives 0.3 degrees a pixel at the default
// sensitivity of 200). A gamepad's right stick adds stick x kStickTurnRate x the real frame time
// (about 150 degrees a second at full tilt with that sensitivity). "Mouse ScrollWheel" is 0.1 a
// notch. The left stick drives "Forward" and "Strafe"; gamepad buttons hold JoystickButtonN and
// JoystickMButtonN (M the pad's number from 1, by order of connection) and, by default, A
// "Fire1", B "Fire2" and the left shoulder or the left trigger "Run" (the right trigger is "Fire1"
// too). The cursor follows the input's lock state (locked: SDL's relative mouse mode) and
// visibility. Fingers (SDL's touch events) go to the input's touch layer; the mouse SDL makes of
// them is ignored.
#include <SDL.h>

#include <array>
#include <chrono>
#include <map>
#include <vector>

#include "Platform/Input/InputDevice.h"

namespace zudav {

class SdlInputDevice : public InputDevice {
 public:
  static constexpr float kMouseXPerPixel = 0.0015f;
  static constexpr float kStickTurnRate = 0.75f;
  static constexpr float kWheelPerNotch = 0.1f;
  static constexpr float kStickDeadZone = 0.2f;

  SdlInputDevice();
  ~SdlInputDevice() override;
  SdlInputDevice(const SdlInputDevice&) = delete;
  SdlInputDevice& operator=(const SdlInputDevice&) = delete;

  void Handle(const SDL_Event& event);
  void Poll(InputFeed& feed) override;

  // The key code of an SDL key, or KeyCode::None for keys the table lacks.
  static KeyCode KeyOf(SDL_Keycode key);
  // Gamepad button numbers as JoystickButtonN counts them; -1 for buttons that have none.
  static int ButtonNumberOf(SDL_GameControllerButton button);

 private:
  struct Pad {
    SDL_GameController* controller;
    int number;  // from 1
    bool triggers[2];  // left, right: pulled past the point where they count as pressed
  };
  void ApplyCursor();
  // Sets an axis this device drives; a device with nothing to say leaves it to the others (a script).
  void Report(InputFeed& feed, InputAxis axis, float value);
  void PadButton(const Pad& pad, int number, bool down);
  float Stick(SDL_GameControllerAxis axis) const;  // the strongest pad's, past the dead zone

  struct Finger {
    int64_t id;
    TouchPhase phase;
    Vector2 position;  // drawn pixels from the bottom-left corner
  };
  std::vector<std::pair<KeyCode, bool>> keys_;  // in the order they happened
  std::vector<Finger> touches_;
  float mouseDx_ = 0, wheel_ = 0;
  Vector2 pointer_{0};
  bool pointerMoved_ = false;
  std::array<float, kInputAxisCount> reported_{};
  std::map<SDL_JoystickID, Pad> pads_;
  std::array<int, kInputButtonCount> namedHeld_{};  // per named button: how many pad inputs hold it
  std::array<bool, kInputButtonCount> namedReported_{};
  bool lockApplied_ = false, visibleApplied_ = true, confinedApplied_ = false;
  std::chrono::steady_clock::time_point lastPoll_ = std::chrono::steady_clock::now();
};

}  // namespace zudav
