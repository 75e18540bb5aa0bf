#pragma once
// Scene and prefab files: Assets/Scenes/<Name>.json and Assets/Prefabs/*.json.
#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Core/Engine.h"

namespace zudav {

// One line: file, line, object and field, and what is wrong.
struct SceneLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A complete scene that is not live yet; throws SceneLoadError and leaves nothing behind.
std::unique_ptr<Scene> LoadSceneFile(const std::string& sceneName);
std::unique_ptr<Scene> ReadScene(const std::string& sceneName, const std::string& text, const std::string& fileLabel);

// A prefab as a template: an object tree outside every scene, copied with Instantiate.
SceneObject& LoadTemplate(const std::string& prefabPath);
void ClearTemplates();

// Makes scene loads of this engine read scene files.
void UseSceneFiles(Engine& engine);

}  // namespace zudav
