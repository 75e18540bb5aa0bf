/*
 * Passes object and scene requests to the current engine, while the copying of object trees is
 * worked out here. Instantiate lists the source tree, prepares handles, clones each object,
 * rebuilds the parent links, places the root and only then hands the copies to the engine. The
 * lookups walk the engine's objects, skip those inactive in the hierarchy, and give null or an
 * empty vector when nothing matches.
 */
#include "Platform/Core/World.h"

#include <stdexcept>

namespace zudav {

SceneObject& CreateObject(const std::string& name) { return Engine::Current().activeScene().CreateObject(name); }

namespace {
// Parents come before their children, so the original is first in the list, and siblings keep
// their order.
void CollectTree(const SceneObject& root, std::vector<const SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}
}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  // The original's world pose is passed on, so a copy put under a parent keeps that position and
  // rotation in the world.
  return Instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
  std::vector<const SceneObject*> tree;
  CollectTree(original, tree);

  // Every object and component of the tree gets its copy's handle first, so that copied
  // references can be pointed at copies that do not exist yet.
  CopyScope::HandleMap handles;
  for (const SceneObject* o : tree) {
    handles.emplace(o->handle().get(), std::make_shared<ObjectHandle>());
    for (auto& c : o->components()) handles.emplace(c->handle().get(), std::make_shared<ObjectHandle>());
  }

  std::vector<std::unique_ptr<SceneObject>> copies;
  std::unordered_map<const SceneObject*, SceneObject*> copyOf;
  {
    CopyScope scope(handles);
    for (const SceneObject* o : tree) {
      auto copy = SceneObject::CloneShell(*o);
      for (auto& c : o->components()) {
        // A scene object is created with its transform, so that component is not cloned a second
        // time.
        if (c.get() == &o->transform()) continue;
        // Copies reach the engine only after this loop, so on a throw the vector frees the ones
        // already made.
        if (!c->type().clone) throw std::logic_error("component type " + c->type().name + " cannot be copied");
        copy->AttachComponent(c->type().clone(*c), c->type());
      }
      copyOf[o] = copy.get();
      copies.push_back(std::move(copy));
    }
  }
  for (const SceneObject* o : tree) {
    // The original's own parent is outside the tree and has no entry in copyOf.
    if (o == &original) continue;
    // Passing false keeps each copy's local values, which are already relative to its parent.
    copyOf[o]->transform().SetParent(&copyOf[&o->transform().parent()->gameObject()]->transform(), false);
  }
  SceneObject& root = *copies.front();
  if (!original.name.empty()) root.name = original.name + "(Clone)";
  if (parent) root.transform().SetParent(parent, false);
  // The pose is in world space, so it is set after the parent: x = 12 under an unrotated, unscaled
  // parent at x = 10 gives local x = 2.
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);

  // A parent without a scene falls back to the active one.
  Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : Engine::Current().activeScene();
  Engine::Current().AddLiveObjects(scene, std::move(copies));
  return root;
}

void Destroy(SceneObject& object) { Engine::Current().RequestDestroy(object); }
void Destroy(Component& component) { Engine::Current().RequestDestroy(component); }
void DontDestroyOnLoad(SceneObject& object) { Engine::Current().MakePersistent(object); }

SceneObject* FindObject(const std::string& name) {
  SceneObject* found = nullptr;
  Engine::Current().ForEachObject([&](SceneObject& o) {
    if (o.name == name && o.activeInHierarchy()) found = &o;
    // A true result asks the walk to stop, so the first active match is kept.
    return found != nullptr;
  });
  return found;
}

SceneObject* FindWithTag(const std::string& tag) {
  SceneObject* found = nullptr;
  Engine::Current().ForEachObject([&](SceneObject& o) {
    if (o.tag == tag && o.activeInHierarchy()) found = &o;
    return found != nullptr;
  });
  return found;
}

std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) {
  std::vector<SceneObject*> out;
  Engine::Current().ForEachObject([&](SceneObject& o) {
    if (o.tag == tag && o.activeInHierarchy()) out.push_back(&o);
    return false;
  });
  return out;
}

std::vector<Component*> FindObjectsOfType(const ComponentType& type) {
  std::vector<Component*> out;
  Engine::Current().ForEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    // An object with two matching components gives two entries.
    for (auto& c : o.components())
      if (type.isInstance(*c)) out.push_back(c.get());
    return false;
  });
  return out;
}

Component* FindObjectOfType(const ComponentType& type) {
  Component* found = nullptr;
  Engine::Current().ForEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    found = o.GetComponent(type);
    return found != nullptr;
  });
  return found;
}

void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name, false); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Engine::Current().RequestSceneLoad(name, true);
}
const std::string& SceneManager::activeSceneName() { return Engine::Current().activeScene().name(); }

}  // namespace zudav
