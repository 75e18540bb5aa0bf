// A prefab file, placed in a scene and read as a template; the game's own prefabs sit beside it,
// so it can include them and itself.
#include "Platform/Serialization/Codec.h"
#include "Platform/Serialization/SceneFile.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  fuzz::FuzzEngine world;
  fuzz::UseScratchAssets("Prefabs/Fuzz.json", fuzz::Text(data, size));
  try {
    ReadScene("Fuzz", R"({"objects": [{"id": "a", "prefab": "Prefabs/Fuzz.json"}, {"prefab": "Prefabs/Fuzz.json"}]})",
              "Fuzz.json");
  } catch (const SceneLoadError&) {
  }
  try {
    LoadTemplate("Prefabs/Fuzz.json");
  } catch (const SceneLoadError&) {
  } catch (const FieldError&) {
  }
  return 0;
}
