#pragma once
#include <memory>

#include "Platform/Core/Math.h"

namespace zudav {

class CollisionMesh;

// What a collider is in its object's space, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 center{0};
  Vector3 size{1};      // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2;     // capsule: along the object's Y axis, both caps included
  std::shared_ptr<const CollisionMesh> mesh;

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace zudav
