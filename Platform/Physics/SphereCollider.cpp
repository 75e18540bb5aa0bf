/*
 * Describes the collider as an unscaled sphere around its local centre, leaving scale and pose to
 * ResolveShape, and registers its fields on top of Collider's.
 */
#include "Platform/Physics/SphereCollider.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ColliderShape SphereCollider::shape() const {
  return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
}

ZUDAV_REGISTER(SphereCollider) {
  Register<SphereCollider>("SphereCollider")
      .Inherits<Collider>()
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
}

}  // namespace zudav
