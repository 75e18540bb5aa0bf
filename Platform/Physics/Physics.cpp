/*
 * Forwards ray queries to the current engine's PhysicsWorld. Both overloads end in one call, which
 * normalizes the direction, so maxDistance and the reported distance are in world units.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Physics/PhysicsWorld.h"

namespace zudav {

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggers triggers) {
  return Raycast(Ray{origin, direction}, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers);
}

}  // namespace zudav
