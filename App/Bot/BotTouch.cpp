/*
 * Turns the actions, turn and click wanted for one frame into finger events on the on-screen
 * controls. Send looks up the active controls anew, then takes one of two courses: with the cursor
 * locked and both a stick and a look area present, fingers work the controls; otherwise one
 * pointer finger taps. The events go out through Put, which keeps down_ and positions_ in step
 * with them, so the other methods can tell a landing from a move and lift a finger where it last
 * was.
 */
#include "App/Bot/BotTouch.h"

#include <algorithm>

#include "Platform/Core/Screen.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/TouchControls.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/TouchControl.h"

namespace zudav {
namespace {

// One finger for each control.
constexpr int64_t kPointer = 1, kStick = 2, kLook = 3, kFirstButton = 4;

// The touch button that does an action: the take button takes, opens and jumps the rope, the item
// button uses the item; the others carry the action's own name.
std::string ButtonFor(InputAction action) {
  switch (action) {
    case InputAction::Interact:
    case InputAction::Jump: return "Fire1";
    case InputAction::UseItem: return "Fire2";
    default: return InputActionName(action);
  }
}

Vector2 Centre(const TouchControl& control) { return ScreenRectOf(control.gameObject()).center(); }

}  // namespace

void BotTouch::Put(uint64_t frame, int64_t finger, TouchPhase phase, Vector2 at) {
  device_.At(frame, TouchCommand{finger, phase, at});
  positions_[finger] = at;
  if (phase == TouchPhase::Up) down_.erase(finger);
  else down_.insert(finger);
}

void BotTouch::Lift(uint64_t frame, int64_t finger) {
  // A finger that is not down is left alone, so callers may lift on each frame.
  if (down_.count(finger)) Put(frame, finger, TouchPhase::Up, positions_[finger]);
}

void BotTouch::Sticks(uint64_t frame, const Intent& intent, const TouchControl& stick) {
  const auto held = [&](InputAction a) { return intent.held.count(a) ? 1.0f : 0.0f; };
  const Vector2 way(held(InputAction::MoveRight) - held(InputAction::MoveLeft),
                    held(InputAction::MoveForward) - held(InputAction::MoveBackward));
  // Opposite directions cancel to zero, a vector that normalize below could not handle.
  if (way == Vector2(0)) return Lift(frame, kStick);
  if (!down_.count(kStick)) {
    stickOrigin_ = stick.base ? ScreenRectOf(stick.base->gameObject()).center() : Centre(stick);
    Put(frame, kStick, TouchPhase::Down, stickOrigin_);
  }
  // Measured from where the finger landed, so a held direction stays put; normalizing gives a
  // diagonal the same reach, about 0.71 of the radius each way.
  Put(frame, kStick, TouchPhase::Move, stickOrigin_ + glm::normalize(way) * stick.touchRadius());
}

void BotTouch::Looks(uint64_t frame, const Intent& intent, const TouchControl& look,
                     const std::vector<const TouchControl*>& buttons) {
  if (intent.turn == 0) return Lift(frame, kLook);
  // A turn of half kLookPerScreenHeight becomes a drag of half the screen's height.
  const float pixels = intent.turn / TouchControls::kLookPerScreenHeight * static_cast<float>(Screen::height);
  const Rect area = ScreenRectOf(look.gameObject());
  // A finger about to run off the area lands again in its middle, on the first height up from the
  // centre that no button covers.
  if (down_.count(kLook) && !area.Contains(positions_[kLook] + Vector2(pixels, 0))) Lift(frame, kLook);
  if (!down_.count(kLook)) {
    Vector2 at = area.center();
    for (float up = 0.5f; up < 1 && std::any_of(buttons.begin(), buttons.end(), [&](auto* b) { return b->TouchHits(at); });
         up += 0.05f)
      at.y = area.min.y + area.size.y * up;
    Put(frame, kLook, TouchPhase::Down, at);
  }
  Put(frame, kLook, TouchPhase::Move, positions_[kLook] + Vector2(pixels, 0));
}

void BotTouch::Send(uint64_t frame, const Intent& intent) {
  const TouchControl *stick = nullptr, *look = nullptr;
  std::vector<const TouchControl*> buttons;
  for (const TouchControl* c : FindObjectsOfType<TouchControl>()) {
    if (!c->gameObject().activeInHierarchy()) continue;
    if (c->kind == TouchKind::Stick) stick = c;
    else if (c->kind == TouchKind::Look) look = c;
    else buttons.push_back(c);
  }
  const bool playing = Input::lockState() == CursorLockMode::Locked && stick && look;
  if (!playing) {
    // Walks a copy, because Lift erases from down_.
    for (const int64_t finger : std::set<int64_t>(down_))
      if (finger != kPointer) Lift(frame, finger);
    if (intent.click && !down_.count(kPointer)) Put(frame, kPointer, TouchPhase::Down, intent.pointer);
    else if (!intent.click) Lift(frame, kPointer);
    return;
  }
  // A tap from a menu may still be down when play begins.
  Lift(frame, kPointer);
  Sticks(frame, intent, *stick);
  Looks(frame, intent, *look, buttons);
  // Interact and Jump share Fire1, so its finger stays down until neither is held.
  std::set<std::string> pressed;
  for (const InputAction a : intent.held) pressed.insert(ButtonFor(a));
  // The button at index 2 gets finger 6; the numbers stop at 63 because positions_ has 64 entries.
  for (size_t i = 0; i < buttons.size() && kFirstButton + static_cast<int64_t>(i) < 64; ++i) {
    const int64_t finger = kFirstButton + static_cast<int64_t>(i);
    if (!pressed.count(buttons[i]->name)) Lift(frame, finger);
    else if (!down_.count(finger)) Put(frame, finger, TouchPhase::Down, Centre(*buttons[i]));
  }
}

}  // namespace zudav
