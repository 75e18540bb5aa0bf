#pragma once
#include <cstdint>
#include <string>

#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class SceneObject;
class Transform;
class Collider;
struct ComponentType;

// The hooks a component type overrides; the frame loop only visits components that have one.
enum Hook : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

class Component;

// `component.enabled = false` switches a component off and runs its OnDisable, like the field it reads as.
class EnabledFlag {
 public:
  explicit EnabledFlag(Component* owner) : owner_(owner) {}
  EnabledFlag(const EnabledFlag& other) : owner_(nullptr), value_(other.value_) {}
  EnabledFlag& operator=(bool value);
  EnabledFlag& operator=(const EnabledFlag& other) { return *this = other.value_; }
  operator bool() const { return value_; }

 private:
  friend class Component;
  friend class Engine;
  Component* owner_;
  bool value_ = true;
};

class Component : public Object {
 public:
  Component() : enabled(this) {}
  Component(const Component& other);
  ~Component() override;

  EnabledFlag enabled;

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const { return tag() == t; }
  bool isActiveAndEnabled() const { return enabledState_; }
  const ComponentType& type() const { return *type_; }

  template <class T>
  T* GetComponent() const;

  // Routines run on their component; they stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lifecycle hooks, all optional.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Engine;
  friend class EnabledFlag;
  friend struct ComponentType;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;
  bool destroyRequested_ = false;
  int hookSlot_[3] = {-1, -1, -1};
};

}  // namespace zudav
