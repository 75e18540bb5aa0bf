// An asset file in JSON (material, sprite, mesh, collision mesh, animation clip or controller): the
// first byte picks the kind, the rest is the file.
#include <functional>
#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Physics/CollisionMesh.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Picture/Sprite.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

namespace {
template <class T>
void Load(const std::string& path) {
  Assets::Load<T>(path);
}
struct Kind {
  const char* path;
  void (*load)(const std::string&);
};
const Kind kKinds[] = {
    {"Materials/Fuzz.json", &Load<Material>},         {"Sprites/Fuzz.json", &Load<Sprite>},
    {"Levels/Fuzz.json", &Load<Mesh>},                {"Levels/FuzzCollision.json", &Load<CollisionMesh>},
    {"Animations/Fuzz.json", &Load<AnimationClip>},   {"Animations/FuzzController.json", &Load<AnimatorController>},
};
}  // namespace

ZUDAV_FUZZ_TARGET {
  if (size == 0) return 0;
  const Kind& kind = kKinds[data[0] % std::size(kKinds)];
  fuzz::FuzzEngine world;
  fuzz::UseScratchAssets(kind.path, fuzz::Text(data + 1, size - 1));
  try {
    kind.load(kind.path);
  } catch (const AssetError&) {
  }
  return 0;
}
