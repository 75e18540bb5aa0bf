#pragma once
// A character's look towards something: a ray of unlimited length against the layers that block
// the view (0, 8 and 9), through the characters themselves.
#include <optional>

#include "Platform/Core/SceneObject.h"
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

}  // namespace zudav
