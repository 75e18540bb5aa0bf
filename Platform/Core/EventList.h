#pragma once
// A list of calls bound in a scene file ({target, call, arg}) plus listeners added in code; a
// button's click or a slider's change invokes it.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Core/Object.h"

namespace zudav {

class SceneObject;

class EventList {
 public:
  struct Entry {
    Ref<SceneObject> target;
    std::string call;      // "ComponentType.Operation" or "SceneObject.SetActive"
    nlohmann::json arg;    // null: the event's own value is passed, if the operation takes one
  };
  std::vector<Entry> entries;

  int AddListener(std::function<void(const nlohmann::json& value)> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(const nlohmann::json& value = nullptr) const;

  // Runs one bound entry; set by the serializer, which knows the operations.
  using Dispatcher = void (*)(const Entry& entry, const nlohmann::json& value);
  static void SetDispatcher(Dispatcher dispatcher);

 private:
  struct Listener {
    int id;
    std::function<void(const nlohmann::json&)> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace zudav
