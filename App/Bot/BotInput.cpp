#include "App/Bot/BotInput.h"

#include "Scripts/Input/InputManager.h"

namespace zudav {
namespace {

// The key an action is bound to: its primary, else its secondary one.
KeyCode KeyFor(InputAction action) {
  InputManager* input = InputManager::Instance();
  if (!input) return KeyCode::None;
  const InputBinding& binding = input->Mappings().at(action);
  return binding.primaryKey != KeyCode::None ? binding.primaryKey : binding.secondaryKey;
}

// Frames left of a tap: down in the first, up in the second.
template <class K>
bool TapStep(std::map<K, int>& taps, const K& key) {
  auto it = taps.find(key);
  if (it == taps.end()) return false;
  const bool down = it->second == 2;
  if (--it->second == 0) taps.erase(it);
  return down;
}

}  // namespace

void BotInput::Hold(InputAction action, bool down) {
  if (touch_) actions_[action] = down;
  else Hold(KeyFor(action), down);
}

void BotInput::Tap(InputAction action) {
  if (!touch_) return Tap(KeyFor(action));
  if (!actionTaps_.count(action)) actionTaps_[action] = 2;
}

void BotInput::Hold(KeyCode key, bool down) { wanted_[key] = down; }

void BotInput::Tap(KeyCode key) {
  // A tap under way is not restarted, so asking for it every frame still lets the key come up.
  if (!taps_.count(key)) taps_[key] = 2;
}

void BotInput::Turn(float mouseX) { turn_ = mouseX; }

void BotInput::Point(Vector2 pixelsFromBottomLeft) {
  pointer_ = pixelsFromBottomLeft;
  pointerMoved_ = true;
}

void BotInput::ReleaseAll() {
  for (auto& [key, down] : wanted_) down = false;
  for (auto& [action, down] : actions_) down = false;
  taps_.clear();
  actionTaps_.clear();
  turn_ = 0;
}

void BotInput::Send(uint64_t frame) {
  std::map<KeyCode, bool> state = wanted_;
  for (const auto& [key, down] : held_) state.emplace(key, false);  // let go of what nobody wants now
  for (const auto& [key, frames] : std::map<KeyCode, int>(taps_)) state[key] = TapStep(taps_, key) || state[key];
  if (touch_) return SendTouch(frame, state);
  for (const auto& [key, down] : state) {
    bool& sent = held_[key];
    if (sent != down) device_.At(frame, KeyCommand{key, down});
    sent = down;
  }
  if (turn_ != sentTurn_) device_.At(frame, AxisCommand{InputAxis::MouseX, turn_});
  sentTurn_ = turn_;
  if (pointerMoved_) device_.At(frame, PointerCommand{pointer_});
  pointerMoved_ = false;
}

// The menus' clicks and keys (the warning's) are taps where the pointer is; the game's actions are
// fingers on the controls.
void BotInput::SendTouch(uint64_t frame, const std::map<KeyCode, bool>& keys) {
  BotTouch::Intent intent;
  for (const auto& [action, down] : actions_)
    if (down) intent.held.insert(action);
  for (const auto& [action, frames] : std::map<InputAction, int>(actionTaps_))
    if (TapStep(actionTaps_, action)) intent.held.insert(action);
  for (const auto& [key, down] : keys) intent.click = intent.click || down;
  intent.pointer = pointer_;
  intent.turn = turn_;
  touch_->Send(frame, intent);
}
}  // namespace zudav
