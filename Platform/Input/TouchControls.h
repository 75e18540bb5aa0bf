#pragma once
// The touch layer: fingers on the screen turned into the input the game reads. While the game is
// played (the cursor locked), a finger takes hold of the touch target it lands on and keeps it until
// it leaves the screen: a stick deflects by how far the finger moved from where it landed ("Forward"
// and "Strafe"), a look area turns by the finger's sideways drag ("Mouse X"), a button is held. Any
// number of fingers hold targets at once. Otherwise (menus, the pause screen) the first finger is the
// mouse: it points, and it holds the left button while down, so a tap is a click.
//
// Scale: a drag across the screen's height is a "Mouse X" of kLookPerScreenHeight (180 degrees at
// the default sensitivity of 200), whatever the screen's pixel density.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Input/InputBindings.h"
#include "Platform/Input/InputDevice.h"
#include "Platform/Input/TouchTarget.h"

namespace zudav {

// Where a finger acting as the mouse points and presses.
class TouchPointer {
 public:
  virtual ~TouchPointer() = default;
  virtual void PointAt(Vector2 pixel) = 0;
  virtual void PressPointer(bool down) = 0;
};

class TouchControls {
 public:
  static constexpr float kLookPerScreenHeight = 0.9f;
  static constexpr float kStickDeadZone = 0.15f;

  explicit TouchControls(TouchPointer& pointer) : pointer_(pointer) {}

  // How the controls are drawn, a player's choice: their size (1 as laid out) and opacity.
  float scale = 1;
  float opacity = 0.5f;

  // Targets take part while added; removing one lets go of the fingers on it.
  void Add(TouchTarget& target);
  void Remove(TouchTarget& target);

  // A frame's reports, between these two: `playing` while the cursor is locked.
  void BeginPoll();
  void Touch(int64_t finger, TouchPhase phase, Vector2 pixel, bool playing);
  void EndPoll(bool playing, int screenHeight);

  // What the layer says about an axis this frame; none when it has nothing to say, so other devices'
  // values stand.
  std::optional<float> AxisReport(InputAxis axis) const;
  // The stick's deflection (x sideways, y forward), at most 1 long; 0 without a finger on a stick.
  Vector2 stick() const { return stick_; }
  // A button target of this name was held in this frame (a tap within one frame counts).
  bool Held(std::string_view name) const;
  // A finger has touched the screen since a key or the mouse was last used.
  bool shown() const { return shown_; }
  void OtherInputUsed() { shown_ = false; }

  // For drawing a stick: where its finger landed and how far it is deflected; none while free.
  struct StickHold {
    Vector2 origin;
    Vector2 deflection;
  };
  std::optional<StickHold> HoldOf(const TouchTarget& target) const;

 private:
  struct Finger {
    int64_t id;
    TouchTarget* target;  // none: the finger is the mouse
    Vector2 origin, position;
    bool landedInPoll;  // a button let go in the poll it was pressed in still holds for the frame
  };
  Finger* Find(int64_t id);
  TouchTarget* TargetAt(Vector2 pixel) const;
  Vector2 Deflection(const Finger& finger) const;
  void Release(Finger& finger);

  TouchPointer& pointer_;
  std::vector<TouchTarget*> targets_;
  std::vector<Finger> fingers_;
  std::vector<std::string> held_;    // this frame's held button names
  std::vector<std::string> tapped_;  // buttons let go in this poll, still held for its frame
  float lookPixels_ = 0;             // sideways drag in this poll
  bool playing_ = false;
  Vector2 stick_{0};
  float mouseX_ = 0;
  bool stickWasSet_ = false, lookWasSet_ = false;  // last frame's values were not 0
  bool saysStick_ = false, saysLook_ = false;      // this frame's values are reported
  bool shown_ = false;
};

}  // namespace zudav
