/*
 * Follows each finger from landing to lift and turns them into held button names, a stick
 * deflection and a sideways look. BeginPoll clears what the last poll gathered, Touch updates the
 * fingers, and EndPoll works out the frame's values, which the queries then read; the calls must
 * come in that order. A finger without a target is the mouse and reaches the TouchPointer at once,
 * during Touch.
 */
#include "Platform/Input/TouchControls.h"

#include <algorithm>

namespace zudav {

void TouchControls::Add(TouchTarget& target) {
  if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end()) targets_.push_back(&target);
}

void TouchControls::Remove(TouchTarget& target) {
  targets_.erase(std::remove(targets_.begin(), targets_.end(), &target), targets_.end());
  // Release still asks the target for its kind and name, so the target must be alive during this
  // call.
  for (Finger& f : fingers_)
    if (f.target == &target) Release(f);
  std::erase_if(fingers_, [&](const Finger& f) { return f.target == &target; });
}

TouchControls::Finger* TouchControls::Find(int64_t id) {
  const auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
  return it == fingers_.end() ? nullptr : &*it;
}

// Buttons lie over the stick's and the look's areas, and a stick over a look area.
TouchTarget* TouchControls::TargetAt(Vector2 pixel) const {
  // Kind decides first; among targets of one kind, the one added earliest wins.
  for (const TouchKind kind : {TouchKind::Button, TouchKind::Stick, TouchKind::Look})
    for (TouchTarget* t : targets_)
      if (t->touchKind() == kind && t->TouchHits(pixel)) return t;
  return nullptr;
}

Vector2 TouchControls::Deflection(const Finger& f) const {
  const Vector2 d = (f.position - f.origin) / std::max(f.target->touchRadius(), 1.0f);
  const float length = glm::length(d);
  // This also catches a length of 0 before the division below. With a radius of 100, a finger
  // moved 57.5 pixels has length 0.575 and deflects (0.575 - 0.15) / 0.85 = 0.5.
  if (length <= kStickDeadZone) return Vector2(0);
  // From the dead zone's edge the deflection starts at 0 and reaches 1 at the radius.
  return d / length * ((std::min(length, 1.0f) - kStickDeadZone) / (1 - kStickDeadZone));
}

void TouchControls::Release(Finger& f) {
  if (f.target && f.target->touchKind() == TouchKind::Button && f.landedInPoll) tapped_.push_back(f.target->touchName());
  if (!f.target) pointer_.PressPointer(false);
}

void TouchControls::BeginPoll() {
  tapped_.clear();
  lookPixels_ = 0;
  // From here on, lifting these fingers is no longer a tap within one poll.
  for (Finger& f : fingers_) f.landedInPoll = false;
}

void TouchControls::Touch(int64_t id, TouchPhase phase, Vector2 pixel, bool playing) {
  Finger* f = Find(id);
  if (phase == TouchPhase::Down) {
    shown_ = true;
    if (f) return;  // a second landing of a finger already down: the first one stands
    TouchTarget* target = playing ? TargetAt(pixel) : nullptr;
    // Only one finger is the mouse; others that miss every target do nothing.
    const bool pointerTaken = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& g) { return !g.target; });
    // While playing, a finger that misses every target is not tracked, so its later moves and lift
    // are ignored.
    if (!target && (playing || pointerTaken)) return;
    fingers_.push_back({id, target, pixel, pixel, true});
    if (!target) {
      pointer_.PointAt(pixel);
      pointer_.PressPointer(true);
    }
    return;
  }
  if (!f) return;
  // Adds the step since the last event, so it must run before the position is overwritten.
  if (f->target && f->target->touchKind() == TouchKind::Look) lookPixels_ += pixel.x - f->position.x;
  f->position = pixel;
  if (!f->target) pointer_.PointAt(pixel);
  if (phase == TouchPhase::Up) {
    Release(*f);
    fingers_.erase(fingers_.begin() + (f - fingers_.data()));
  }
}

void TouchControls::EndPoll(bool playing, int screenHeight) {
  playing_ = playing;
  // Starts from the taps, whose fingers are already gone from the list.
  held_ = tapped_;
  stick_ = Vector2(0);
  for (const Finger& f : fingers_) {
    if (!f.target || !playing) continue;
    if (f.target->touchKind() == TouchKind::Button) held_.push_back(f.target->touchName());
    if (f.target->touchKind() == TouchKind::Stick) stick_ = Deflection(f);
  }
  if (!playing) held_.clear();
  // Dragging 100 pixels on a screen 1000 high gives 0.1 * 0.9 = 0.09.
  mouseX_ = playing ? lookPixels_ / static_cast<float>(std::max(screenHeight, 1)) * kLookPerScreenHeight : 0;
  const bool stickNow = stick_ != Vector2(0), lookNow = mouseX_ != 0;
  // An axis is said while it moves and once more when it comes back to 0.
  saysStick_ = stickNow || stickWasSet_;
  saysLook_ = lookNow || lookWasSet_;
  stickWasSet_ = stickNow;
  lookWasSet_ = lookNow;
}

std::optional<float> TouchControls::AxisReport(InputAxis axis) const {
  switch (axis) {
    case InputAxis::Forward: return saysStick_ ? std::optional(stick_.y) : std::nullopt;
    case InputAxis::Strafe: return saysStick_ ? std::optional(stick_.x) : std::nullopt;
    case InputAxis::MouseX: return saysLook_ ? std::optional(mouseX_) : std::nullopt;
    default: return std::nullopt;
  }
}

bool TouchControls::Held(std::string_view name) const {
  return std::find(held_.begin(), held_.end(), name) != held_.end();
}

std::optional<TouchControls::StickHold> TouchControls::HoldOf(const TouchTarget& target) const {
  for (const Finger& f : fingers_)
    if (f.target == &target && playing_) return StickHold{f.origin, Deflection(f)};
  return std::nullopt;
}

}  // namespace zudav
