#pragma once
// Ray queries against the colliders of the running engine.
#include <cstdint>
#include <limits>
#include <optional>

#include "Platform/Core/Math.h"

namespace zudav {

class Collider;
class SceneObject;

enum class QueryTriggers { Collide, Ignore };

// The pointers stay valid for the rest of the frame (objects are freed at its end).
struct RaycastHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
};

struct Physics {
  static constexpr uint32_t kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr uint32_t kAllLayers = ~0u;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr Vector3 kGravity{0, -9.81f, 0};

  // The nearest collider on a layer of `layerMask` that the ray enters within `maxDistance`.
  // A ray that starts inside a shape does not hit that shape.
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance = kInfinity,
                                           uint32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           uint32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace zudav
