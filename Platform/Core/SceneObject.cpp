/*
 * Builds scene objects around a transform that is attached first, and manages their components and
 * active flag. Each component enters through Attach, which links it to its object and type before
 * storing it. The engine is told of a new component or a changed active state only when the scene
 * is live.
 */
#include "Platform/Core/SceneObject.h"

#include <algorithm>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Scene.h"

namespace zudav {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  Attach(std::move(t), ComponentType::Of<Transform>());
}

SceneObject::SceneObject(const SceneObject& original, CloneTag)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      isStatic(original.isStatic),
      activeSelf_(original.activeSelf_) {
  auto t = original.transform_->type().clone(*original.transform_);
  transform_ = static_cast<Transform*>(t.get());
  // scene_ is still null here, so attaching the cloned transform makes no engine call; the copy
  // stays inert until a scene adopts it.
  Attach(std::move(t), original.transform_->type());
}

std::unique_ptr<SceneObject> SceneObject::CloneShell(const SceneObject& original) {
  return std::unique_ptr<SceneObject>(new SceneObject(original, CloneTag{}));
}

SceneObject::~SceneObject() {
  // The transform goes last: other components may still read it while they are freed.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->transform_->parent() ? &o->transform_->parent()->gameObject() : nullptr)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  // Under an inactive parent, flipping the object's own flag leaves its effective state unchanged,
  // so the tree needs no refresh.
  if (was != activeInHierarchy() && scene_ && scene_->isLive()) Engine::Current().RefreshTree(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> c, const ComponentType& type) {
  c->object_ = this;
  c->type_ = &type;
  Component& ref = *c;
  components_.push_back(std::move(c));
  // Comes last, when the component has its object and type and is in the list, so code run by the
  // refresh can already find it.
  if (scene_ && scene_->isLive()) Engine::Current().Refresh(ref);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  auto c = type.create();
  Component& ref = *c;
  Attach(std::move(c), type);
  return ref;
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
  for (auto& c : components_)
    if (type.isInstance(*c)) return c.get();
  return nullptr;
}

void SceneObject::RemoveComponent(Component* c) {
  components_.erase(std::remove_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; }),
                    components_.end());
}

}  // namespace zudav
