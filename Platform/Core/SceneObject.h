/*
 * Defines the object that ties a name, flags and a transform to a list of owned components. Typed
 * additions build the component here and pass it to Attach, the same route as a component made
 * elsewhere. Typed lookups scan the component list in order, and the InChildren variants repeat
 * that scan down the transform hierarchy, since objects hold no child list of their own. The
 * pointers and references handed out do not own anything.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

namespace zudav {

class Scene;

// Kept flat: a scene owns its objects; the hierarchy lives in their transforms.
class SceneObject : public Object {
 public:
  explicit SceneObject(std::string name = "GameObject");
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool isStatic = false;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move leaves c null; it refers to the component itself, so it stays good
    // when the list of pointers grows.
    T& ref = *c;
    Attach(std::move(c), ComponentType::Of<T>());
    return ref;
  }
  Component& AddComponent(const ComponentType& type);
  // Adds a component made elsewhere (a loader, a copy); its hooks run as AddComponent's would.
  void AttachComponent(std::unique_ptr<Component> c, const ComponentType& type) { Attach(std::move(c), type); }
  // A copy of the object alone: its name, tag, layer, flags and transform, without other components.
  static std::unique_ptr<SceneObject> CloneShell(const SceneObject& original);
  template <class T>
  T* GetComponent() const {
    // Several components may match T; the first in the list wins, and null means none did.
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  Component* GetComponent(const ComponentType& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  friend class Engine;
  // Private tag that sets the cloning constructor apart from the deleted copy constructor, so an
  // object cannot be copied by accident.
  struct CloneTag {};
  SceneObject(const SceneObject& original, CloneTag);
  void Attach(std::unique_ptr<Component> c, const ComponentType& type);
  void RemoveComponent(Component* c);

  Scene* scene_ = nullptr;
  // Not an owning pointer; transform() dereferences it unchecked, so it must be set before anyone
  // asks for the transform.
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

// Defined here and not beside its declaration because the body needs SceneObject to be a complete
// type.
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object only has its own components skipped; the walk still goes on to its
  // children, and each is tested for itself.
  if (includeInactive || activeInHierarchy())
    if (auto* t = GetComponent<T>()) return t;
  // Depth first: with children A and B, a match on a child of A is returned before one on B
  // itself.
  for (Transform* child : transform_->children())
    if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  // Parents come before their children, in the same order as the single lookup, so its result is
  // the first element here. Every level builds its own vector and copies the results of the levels
  // below, which adds up in deep trees.
  std::vector<T*> out;
  if (includeInactive || activeInHierarchy())
    for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children())
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace zudav
