#pragma once
// A character's look towards something: a ray of unlimited length against the layers that block
// the view (0, 8 and 9), through the characters themselves.
#include <optional>

#include "Platform/Physics/Physics.h"

namespace zudav {

inline constexpr uint32_t kSightLayers = 769;

inline std::optional<RaycastHit> CastSightRay(const Vector3& origin, const Vector3& direction,
                                              QueryTriggers triggers = QueryTriggers::Ignore) {
  return Physics::Raycast(origin, direction, Physics::kInfinity, kSightLayers, triggers);
}

}  // namespace zudav
