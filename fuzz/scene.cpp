// A scene file: read, made live and stepped for two frames, so what the loader lets through
// reaches physics and navigation too.
#include "Platform/Serialization/SceneFile.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  fuzz::FuzzEngine world;
  std::unique_ptr<Scene> scene;
  try {
    scene = ReadScene("Fuzz", fuzz::Text(data, size), "Fuzz.json");
  } catch (const SceneLoadError&) {
    return 0;
  }
  world.engine().ActivateScene(std::move(scene));
  for (int i = 0; i < 2; ++i) world.engine().Step(1.0f / 60);
  return 0;
}
