#pragma once
// Draws a mesh with one material. Renderers of objects marked static are merged by material into
// a few large buffers when their scene becomes active; changing one later takes it out again.
#include <memory>

#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Renderer.h"

namespace zudav {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh = Assets::Load<Mesh>("box");
  std::shared_ptr<Material> material;

  Bounds worldBounds() const override;

 private:
  // Visibility asks for the bounds of every renderer every frame; most never move.
  struct CachedBounds {
    uint64_t version = 0;
    const Mesh* mesh = nullptr;
    Bounds bounds;
  };
  mutable NotCopied<CachedBounds> cached_;
};

}  // namespace zudav
