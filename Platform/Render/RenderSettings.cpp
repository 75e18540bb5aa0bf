/*
 * Builds a scene's render settings by starting from the struct's defaults and letting each key the
 * scene holds overwrite its own field, parsed from the JSON text stored with the setting. Current
 * gives the render world's copy by reference, so changes made through it last until the next scene
 * is activated.
 */
#include "Platform/Render/RenderSettings.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Serialization/AssetJson.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/Render/RenderWorld.h"

namespace zudav {

RenderSettings& RenderSettings::Current() { return Engine::Current().Get<RenderWorld>().settings; }

namespace {
template <class T>
void ReadSetting(const Scene& scene, const char* key, T& out) {
  const Scene::Setting* setting = scene.FindSetting(key);
  if (!setting) return;
  AssetReadContext ctx;
  try {
    Codec<T>::Read(out, Json::parse(setting->json), ctx);
  } catch (const std::exception& e) {
    Log::Error(setting->Where() + "scene \"" + scene.name() + "\", setting \"" + key + "\": " + e.what());
  }
}

ZUDAV_REGISTER(RenderSettingKeys) {
  // The same five keys that Of reads; a key added to one list belongs in the other.
  for (const char* key : {"ambientLight", "skybox", "fog", "fogColor", "fogDensity"}) Scene::DeclareSetting(key);
}
}  // namespace

RenderSettings RenderSettings::Of(const Scene& scene) {
  RenderSettings s;
  ReadSetting(scene, "ambientLight", s.ambientLight);
  ReadSetting(scene, "skybox", s.skybox);
  ReadSetting(scene, "fog", s.fog);
  ReadSetting(scene, "fogColor", s.fogColor);
  ReadSetting(scene, "fogDensity", s.fogDensity);
  return s;
}

}  // namespace zudav
