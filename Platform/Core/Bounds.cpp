#include "Platform/Core/Bounds.h"

namespace zudav {

Bounds Bounds::Transformed(const Matrix4& m) const {
  // The centre moves with the transform; the half extents grow by the absolute rotation-scale.
  const Vector3 c = Vector3(m * Vector4(center(), 1));
  const Vector3 e = extents();
  Vector3 extent(0);
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vector3(m[axis])) * e[axis];
  return {c - extent, c + extent};
}

}  // namespace zudav
