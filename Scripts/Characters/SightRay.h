#pragma once
// A character's look towards something: a ray of unlimited length against the layers that block
// the view (0, 8 and 9), through the characters themselves. The same layers tell whether a wall
// stands between a character and what its volume meets.
#include <optional>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Physics.h"

namespace zudav {

inline constexpr uint32_t kSightLayers = 769;

inline std::optional<RaycastHit> CastSightRay(const Vector3& origin, const Vector3& direction,
                                              QueryTriggers triggers = QueryTriggers::Ignore) {
  return Physics::Raycast(origin, direction, Physics::kInfinity, kSightLayers, triggers);
}

// Whether the first thing the look meets, through trigger volumes, is the player (tagged "Player").
// The test agent looks against other layers.
inline bool SeesPlayer(const Vector3& origin, const Vector3& direction, uint32_t layers = kSightLayers) {
  const auto hit = Physics::Raycast(origin, direction, Physics::kInfinity, layers, QueryTriggers::Ignore);
  return hit && hit->object->CompareTag("Player");
}

// Whether `a` and `b`, whose volumes meet, touch with nothing solid between their centres. A
// volume that reaches further than a wall's thickness and the two standoffs would otherwise act
// through the wall.
inline bool NothingSolidBetween(const SceneObject& a, const SceneObject& b) {
  const Vector3 from = a.transform().position();
  const Vector3 way = b.transform().position() - from;
  const float distance = glm::length(way);
  if (distance <= 0) return true;
  const auto hit = Physics::Raycast(from, way, distance, kSightLayers, QueryTriggers::Ignore);
  return !hit || hit->object == &a || hit->object == &b;
}

}  // namespace zudav
