#pragma once
// The frame loop and the lifecycle of scene objects. One engine is current at a time; the game has
// one for the whole run and every test makes its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/RoutineScheduler.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/Subsystem.h"

namespace zudav {

// Each facility type's place in an engine's table of facilities, the same in every engine of the
// process: facilities are asked for many times a frame, and a table by type name costs a hash and
// a name compare each time.
size_t NextSubsystemSlot();
template <class T>
size_t SubsystemSlot() {
  static const size_t slot = NextSubsystemSlot();
  return slot;
}

struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One whole frame with this much real time passed since the last one.
  void Step(float realDeltaTime);

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }

  // Facilities, created on first use; their phases run in the order they were first asked for.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    // Built before it is stored: its constructor may ask for other facilities, growing the table.
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    order_.push_back(owned.get());
    const size_t slot = SubsystemSlot<T>();
    if (slot >= subsystems_.size()) subsystems_.resize(slot + 1);
    subsystems_[slot] = std::move(owned);
    return ref;
  }
  template <class T>
  T* Find() {
    const size_t slot = SubsystemSlot<T>();
    return slot < subsystems_.size() ? static_cast<T*>(subsystems_[slot].get()) : nullptr;
  }

  // Scene loading. The loader builds a complete, not yet live scene or throws with a clear message.
  using SceneLoader = std::function<std::unique_ptr<Scene>(const std::string& name)>;
  void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
  // Replaces the active scene now (the runner's first scene, tests). Throws what the loader throws.
  void LoadSceneNow(const std::string& name);
  // Makes an already built scene the active one, as a load would.
  void ActivateScene(std::unique_ptr<Scene> scene);
  // Takes effect at the end of this frame, or of the next one for a background load.
  std::shared_ptr<AsyncOperation> RequestSceneLoad(const std::string& name, bool background);
  int AddSceneActivatedHandler(std::function<void(Scene&)> handler);

  RoutineScheduler& routines() { return routines_; }

  // Lifecycle, for the object model.
  void Refresh(Component& c);
  void RefreshTree(SceneObject& root);
  void RequestDestroy(SceneObject& object);
  void RequestDestroy(Component& component);
  void MakePersistent(SceneObject& object);
  void AddLiveObjects(Scene& scene, std::vector<std::unique_ptr<SceneObject>> objects);

  // Every live component of this type (on active objects or not), for lookups.
  template <class Fn>
  void ForEachObject(Fn&& fn) {
    for (Scene* s : {active_.get(), persistent_.get()})
      for (auto& o : s->objects())
        if (fn(*o)) return;
  }

 private:
  struct HookList {
    std::vector<Component*> items;
    bool holes = false;
  };
  void AddHooks(Component& c);
  void RemoveHooks(Component& c);
  void RunHook(int index, void (Component::*hook)());
  void RunStarts();
  void RunDestruction();
  void ReleaseObject(SceneObject& object, bool notify);
  void Unload(Scene& scene);
  void ApplySceneLoad();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;  // by SubsystemSlot
  std::vector<Subsystem*> order_;
  RoutineScheduler routines_;
  HookList hooks_[3];
  struct PendingStart {
    Ref<Component> component;
    uint64_t frame;
  };
  std::vector<PendingStart> pendingStart_;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  SceneLoader loader_;
  struct PendingLoad {
    std::string name;
    uint64_t readyFrame;
    std::shared_ptr<AsyncOperation> operation;
  };
  std::unique_ptr<PendingLoad> pendingLoad_;
  std::vector<std::function<void(Scene&)>> sceneHandlers_;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace zudav
