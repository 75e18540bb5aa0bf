#pragma once
#include "Platform/Core/Math.h"

namespace zudav {

// An axis-aligned box.
struct Bounds {
  Vector3 min{0};
  Vector3 max{0};

  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  Vector3 extents() const { return (max - min) * 0.5f; }
  bool Contains(const Vector3& p) const { return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThanEqual(p, max)); }
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
  }
  // The box that holds this one after `transform`.
  Bounds Transformed(const Matrix4& transform) const;
};

}  // namespace zudav
