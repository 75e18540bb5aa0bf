#include "Platform/Render/MeshRenderer.h"

#include "Platform/Core/Transform.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

Bounds MeshRenderer::worldBounds() const {
  if (!mesh) return {transform().position(), transform().position()};
  return mesh->bounds.Transformed(transform().localToWorldMatrix());
}

ZUDAV_REGISTER(MeshRenderer) {
  Register<MeshRenderer>("MeshRenderer")
      .Inherits<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("material", &MeshRenderer::material);
}

}  // namespace zudav
