/*
 * Combines a collider's local dimensions with its object's pose and scale, filling just the size
 * fields its kind uses and leaving the others at their defaults.
 */
#include "Platform/Physics/WorldShape.h"

#include <algorithm>

namespace zudav {

WorldShape ResolveShape(const ColliderShape& shape, const Transform& transform) {
  WorldShape w;
  w.scale = transform.lossyScale();
  w.rotation = transform.rotation();
  // The centre takes the signed scale, so mirroring moves it across; sizes use the absolute scale.
  w.position = transform.position() + w.rotation * (w.scale * shape.center);
  const Vector3 s = glm::abs(w.scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      w.halfExtents = glm::abs(shape.size) * s * 0.5f;
      break;
    case ColliderShape::Kind::Sphere:
      w.radius = std::abs(shape.radius) * std::max({s.x, s.y, s.z});
      break;
    case ColliderShape::Kind::Capsule:
      w.radius = std::abs(shape.radius) * std::max(s.x, s.z);
      // Height includes both caps: height 2 with radius 0.5 leaves 0.5. A height below the
      // diameter gives 0, a ball.
      w.halfSegment = std::max(0.0f, std::abs(shape.height) * s.y * 0.5f - w.radius);
      break;
    case ColliderShape::Kind::Mesh:
      break;
  }
  return w;
}

}  // namespace zudav
