/*
 * Chooses the shape by mesh: the unit box becomes a Box of default size 1, anything else, null
 * included, a Mesh.
 */
#include "Platform/Physics/MeshCollider.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ColliderShape MeshCollider::shape() const {
  if (mesh && mesh->isUnitBox) return {.kind = ColliderShape::Kind::Box};
  return {.kind = ColliderShape::Kind::Mesh, .mesh = mesh};
}

ZUDAV_REGISTER(MeshCollider) { Register<MeshCollider>("MeshCollider").Inherits<Collider>().Field("mesh", &MeshCollider::mesh); }

}  // namespace zudav
