/*
 * Calls between frames only record what is wanted; Send turns that into commands, passing keys and
 * the axis on only where they differ from what was last sent.
 */
#include "App/Bot/BotInput.h"

namespace zudav {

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
  taps_.clear();
  turn_ = 0;
}

void BotInput::Send(uint64_t frame) {
  std::map<KeyCode, bool> state = wanted_;
  for (const auto& [key, down] : held_) state.emplace(key, false);  // let go of what nobody wants now
  for (auto it = taps_.begin(); it != taps_.end();) {
    // A key that is also held stays down through the tap's second frame.
    state[it->first] = it->second == 2 || state[it->first];
    if (--it->second == 0) it = taps_.erase(it);
    else ++it;
  }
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

}  // namespace zudav
