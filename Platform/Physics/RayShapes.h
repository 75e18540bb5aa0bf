#pragma once
// Where a ray first enters a box, sphere or capsule. A ray that starts inside a shape misses it,
// as it does every shape in the physics queries.
#include <optional>

#include "Platform/Core/Math.h"

namespace zudav {

struct ShapeHit {
  float distance = 0;
  Vector3 normal{0};
};

// `direction` is unit length; hits beyond `maxDistance` are misses.
std::optional<ShapeHit> RayBox(const Ray& ray, float maxDistance, const Vector3& center, const Quaternion& rotation,
                               const Vector3& halfExtents);
std::optional<ShapeHit> RaySphere(const Ray& ray, float maxDistance, const Vector3& center, float radius);
std::optional<ShapeHit> RayCapsule(const Ray& ray, float maxDistance, const Vector3& a, const Vector3& b, float radius);

}  // namespace zudav
