/*
 * Hands the box's center and size to the physics world as a ColliderShape and registers both as
 * fields beside Collider's own.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ColliderShape BoxCollider::shape() const { return {.kind = ColliderShape::Kind::Box, .center = center, .size = size}; }

ZUDAV_REGISTER(BoxCollider) {
  Register<BoxCollider>("BoxCollider").Inherits<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace zudav
