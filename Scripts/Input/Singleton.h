#pragma once
// A component type of which one instance lives at a time, found or created on demand and kept
// across scene loads.
#include "Platform/Core/Application.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/World.h"

namespace zudav {

// The instance of T and the quitting flag. They live with the engine rather than in statics, so
// that every engine (one per run, one per test) starts without an instance; the engine's first use
// registers the quit handler.
template <class T>
class SingletonState : public Subsystem {
 public:
  SingletonState() : quitHandler_(Application::AddQuitHandler([this] { isApplicationQuitting = true; })) {}
  ~SingletonState() override { Application::RemoveQuitHandler(quitHandler_); }

  Ref<T> instance;
  bool isApplicationQuitting = false;

 private:
  int quitHandler_;
};

template <class T>
class Singleton : public Component {
 public:
  // The live instance, searched for or created when there is none; none once the application quits.
  static T* Instance() {
    SingletonState<T>& s = State();
    if (s.isApplicationQuitting) return nullptr;
    if (!s.instance) {
      s.instance = FindObjectOfType<T>();
      if (!s.instance && !Application::isQuitting()) s.instance = CreateInstance();
    }
    return s.instance.get();
  }
  static bool Exist() { return static_cast<bool>(State().instance); }
  static bool TryGetInstance(T*& result) {
    result = State().isApplicationQuitting ? nullptr : Instance();
    return result != nullptr;
  }
  static bool& isApplicationQuitting() { return State().isApplicationQuitting; }

  // The creation step: the first instance stays, any later one removes its own object.
  void Awake() override {
    SingletonState<T>& s = State();
    s.isApplicationQuitting = false;
    if (s.instance && s.instance.get() != this) {
      Destroy(gameObject());
      return;
    }
    s.instance = static_cast<T*>(this);
    OnAwake();
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
  }
  // Forgets the stored instance whichever one goes; the next Instance searches again.
  void OnDestroy() override {
    if (auto* s = Engine::Current().Find<SingletonState<T>>()) s->instance = nullptr;
  }

 protected:
  virtual void OnAwake() {}

 private:
  static SingletonState<T>& State() { return Engine::Current().Get<SingletonState<T>>(); }
  static T* CreateInstance() {
    SceneObject& object = CreateObject(ComponentType::Of<T>().name);
    DontDestroyOnLoad(object);
    return &object.AddComponent<T>();
  }
};

}  // namespace zudav
