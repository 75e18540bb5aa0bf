/*
 * Keeps a scene's list of owned objects and each object's back pointer to its scene in step: Adopt
 * sets both and Release clears both. It also looks up the scene's own settings and holds one
 * process-wide set of declared setting keys, shared by all scenes.
 */
#include "Platform/Core/Scene.h"

#include <algorithm>
#include <set>

#include "Platform/Core/Engine.h"

namespace zudav {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Children first, so that no transform outlives the parent it points to.
  while (!objects_.empty()) objects_.pop_back();
}

SceneObject& Scene::CreateObject(const std::string& name, Transform* parent) {
  auto object = std::make_unique<SceneObject>(name);
  SceneObject& ref = *object;
  Adopt(std::move(object));
  // Passing false keeps the local pose, so the new object sits at its parent's origin instead of
  // holding its world pose.
  if (parent) ref.transform().SetParent(parent, false);
  return ref;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  auto out = std::move(*it);
  // The pointer is moved out first, because erasing a filled slot would destroy the object.
  objects_.erase(it);
  out->scene_ = nullptr;
  return out;
}

const Scene::Setting* Scene::FindSetting(const std::string& key) const {
  for (auto& s : settings)
    if (s.key == key) return &s;
  return nullptr;
}

namespace {
// Built on the first call, so a key declared during another file's static initialisation finds the
// set ready.
std::set<std::string>& DeclaredSettings() {
  static std::set<std::string> keys;
  return keys;
}
}  // namespace

void Scene::DeclareSetting(const std::string& key) { DeclaredSettings().insert(key); }
bool Scene::IsDeclaredSetting(const std::string& key) { return DeclaredSettings().count(key) != 0; }

}  // namespace zudav
