#pragma once
// A collider's shape placed in the world: its object's pose and scale applied to its dimensions.
#include "Platform/Core/Transform.h"
#include "Platform/Physics/ColliderShape.h"

namespace zudav {

struct WorldShape {
  Vector3 position{0};  // the shape's centre
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1};          // the object's, which a mesh takes as it is
  Vector3 halfExtents{0.5f};  // box
  float radius = 0.5f;        // sphere, capsule
  float halfSegment = 0;      // capsule: from the centre to each cap's centre, along its Y axis

  Vector3 up() const { return rotation * math::kUp; }
};

WorldShape ResolveShape(const ColliderShape& shape, const Transform& transform);

}  // namespace zudav
