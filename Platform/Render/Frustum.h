#pragma once
// The six planes of a camera's view volume, for culling boxes.
#include "Platform/Core/Math.h"
#include "Platform/Render/Mesh.h"

namespace zudav {

struct Frustum {
  Vector4 planes[6];  // inside where dot(plane.xyz, p) + plane.w >= 0

  static Frustum FromMatrix(const Matrix4& viewProjection);
  // False only when the box lies wholly outside one plane (so a few boxes near corners pass).
  bool Intersects(const Bounds& box) const;
};

inline Frustum Frustum::FromMatrix(const Matrix4& m) {
  Frustum f;
  const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  f.planes[0] = row3 + row0;
  f.planes[1] = row3 - row0;
  f.planes[2] = row3 + row1;
  f.planes[3] = row3 - row1;
  f.planes[4] = row3 + row2;
  f.planes[5] = row3 - row2;
  return f;
}

inline bool Frustum::Intersects(const Bounds& box) const {
  for (const Vector4& p : planes) {
    const Vector3 n(p);
    // The box corner furthest along the plane's normal.
    const Vector3 far(n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y, n.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(n, far) + p.w < 0) return false;
  }
  return true;
}

}  // namespace zudav
