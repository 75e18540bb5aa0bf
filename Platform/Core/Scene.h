#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/SceneObject.h"

namespace zudav {

// A scene owns its objects. Until the engine makes it live, adding objects and components runs no
// hooks, which is how a loader builds a whole scene before any of it wakes up.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLive() const { return live_; }

  SceneObject& CreateObject(const std::string& name, Transform* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // Scene-wide data that a loader sets and facilities read (ambient light, nav settings …).
  struct Setting {
    std::string key;
    std::string json;
    std::string place;  // "file:line" where the loader found it, which messages about it begin with
    std::string Where() const { return place.empty() ? "" : place + ": "; }
  };
  std::vector<Setting> settings;
  const Setting* FindSetting(const std::string& key) const;
  // The keys a scene file's "settings" may hold, declared by the facilities that read them.
  static void DeclareSetting(const std::string& key);
  static bool IsDeclaredSetting(const std::string& key);

 private:
  friend class Engine;
  friend class SceneObject;
  void Adopt(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(SceneObject* object);

  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace zudav
