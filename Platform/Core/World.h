#pragma once
// The object model's everyday operations: create, copy, destroy, keep and find scene objects.
#include <string>
#include <vector>

#include "Platform/Core/Engine.h"

namespace zudav {

// A new, active object in the active scene.
SceneObject& CreateObject(const std::string& name = "GameObject");

// Copies an object tree with its components into the active scene (or the parent's scene).
// References inside the copied tree point to the copies; all others stay.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
template <class T>
T& Instantiate(const T& component, const Vector3& position, const Quaternion& rotation) {
  SceneObject& copy = Instantiate(component.gameObject(), position, rotation);
  return *copy.GetComponent<T>();
}

// Freed at the end of the frame; until then it still reads as present.
void Destroy(SceneObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(SceneObject& object);

// Lookups see active objects only.
SceneObject* FindObject(const std::string& name);
SceneObject* FindWithTag(const std::string& tag);
std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag);
Component* FindObjectOfType(const ComponentType& type);
std::vector<Component*> FindObjectsOfType(const ComponentType& type);

template <class T>
T* FindObjectOfType() {
  return static_cast<T*>(FindObjectOfType(ComponentType::Of<T>()));
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (Component* c : FindObjectsOfType(ComponentType::Of<T>())) out.push_back(static_cast<T*>(c));
  return out;
}

struct SceneManager {
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& activeSceneName();
};

}  // namespace zudav
