/*
 * Fires an event in two passes: scene-bound entries go through one process-wide dispatcher, then
 * code listeners run in the order they were added.
 */
#include "Platform/Core/EventList.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {
namespace {
EventList::Dispatcher g_dispatcher = nullptr;
}

void EventList::SetDispatcher(Dispatcher dispatcher) { g_dispatcher = dispatcher; }

int EventList::AddListener(std::function<void(const nlohmann::json&)> listener) {
  listeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void EventList::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.id == id; }),
                   listeners_.end());
}

void EventList::Invoke(const nlohmann::json& value) const {
  // Copies: a call may rebind this very list (a menu swapping its buttons' handlers).
  const auto entries_copy = entries;
  for (const Entry& e : entries_copy) {
    if (!e.target) continue;  // its target was destroyed
    if (g_dispatcher) g_dispatcher(e, value);
    else Log::Warning("Event call " + e.call + " has no dispatcher");
  }
  // Copied only now, so a listener added or removed by an entry's call above already counts, while
  // changes made by a listener wait for the next Invoke.
  const auto listeners_copy = listeners_;
  for (auto& l : listeners_copy) l.fn(value);
}

}  // namespace zudav
