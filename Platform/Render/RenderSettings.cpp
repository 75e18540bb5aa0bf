/*
 * Reads a scene's look from its named text settings, each parsed as JSON over a default. The
 * result is a fresh value; the copy in force is the one in RenderWorld, which Current hands out by
 * reference.
 */
#include "Platform/Render/RenderSettings.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Serialization/AssetJson.h"
#include "Platform/Render/RenderWorld.h"

namespace zudav {

RenderSettings& RenderSettings::Current() { return Engine::Current().Get<RenderWorld>().settings; }

namespace {
template <class T>
void ReadSetting(const Scene& scene, const char* key, T& out) {
  const std::string* text = scene.FindSetting(key);
  // An absent key leaves the default in place without a log line.
  if (!text) return;
  AssetReadContext ctx;
  // Caught per key, so one bad setting does not stop the others from being read.
  try {
    Codec<T>::Read(out, Json::parse(*text), ctx);
  } catch (const std::exception& e) {
    Log::Error("Scene \"" + scene.name() + "\" setting \"" + key + "\": " + e.what());
  }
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
