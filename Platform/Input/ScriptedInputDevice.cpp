/*
 * Plays scripted commands back by visiting each one that is due with the feed call for its type.
 */
#include "Platform/Input/ScriptedInputDevice.h"

namespace zudav {
namespace {

struct Apply {
  InputFeed& feed;
  void operator()(const KeyCommand& c) const { feed.SetKey(c.key, c.down); }
  void operator()(const ButtonCommand& c) const { feed.SetButton(c.button, c.down); }
  void operator()(const AxisCommand& c) const { feed.SetAxis(c.axis, c.value); }
  void operator()(const PointerCommand& c) const { feed.SetPointer(c.position); }
  void operator()(const TouchCommand& c) const { feed.Touch(c.finger, c.phase, c.position); }
};

}  // namespace

void ScriptedInputDevice::Poll(InputFeed& feed) {
  // Commands for the current frame count as due: at frame 5, those for 3 and 5 run and one for 6
  // waits.
  const auto due = script_.upper_bound(feed.frame());
  for (auto it = script_.begin(); it != due; ++it) std::visit(Apply{feed}, it->second);
  script_.erase(script_.begin(), due);
}

}  // namespace zudav
