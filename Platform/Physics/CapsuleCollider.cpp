/*
 * Describes an upright, unscaled capsule as a ColliderShape and registers its three fields on top
 * of Collider's; scale is applied later, when the physics world resolves the shape.
 */
#include "Platform/Physics/CapsuleCollider.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ColliderShape CapsuleCollider::shape() const {
  return {.kind = ColliderShape::Kind::Capsule, .center = center, .radius = radius, .height = height};
}

ZUDAV_REGISTER(CapsuleCollider) {
  Register<CapsuleCollider>("CapsuleCollider")
      .Inherits<Collider>()
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height);
}

}  // namespace zudav
