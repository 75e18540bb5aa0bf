/*
 * Gives a mesh renderer its world bounds, cached between moves, and registers its fields.
 */
#include "Platform/Render/MeshRenderer.h"

#include "Platform/Core/Transform.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

Bounds MeshRenderer::worldBounds() const {
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!mesh) return {transform().position(), transform().position()};
  const uint64_t version = transform().version();
  // Only a new transform version or another mesh pointer refreshes the box.
  if (cached_->version != version || cached_->mesh != mesh.get()) {
    cached_->bounds = mesh->bounds.Transformed(transform().localToWorldMatrix());
    cached_->version = version;
    cached_->mesh = mesh.get();
  }
  return cached_->bounds;
}

ZUDAV_REGISTER(MeshRenderer) {
  Register<MeshRenderer>("MeshRenderer")
      .Inherits<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("material", &MeshRenderer::material);
}

}  // namespace zudav
