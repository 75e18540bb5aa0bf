#pragma once
// Collider shapes as triangles facing outwards, for those who need the level's surfaces.
#include "Platform/Core/StaticGeometry.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/ColliderShape.h"

namespace zudav {

TriangleSoup BoxTriangles(const Vector3& halfExtents);
// A ball (halfSegment 0) or an upright capsule around the origin.
TriangleSoup RoundTriangles(float radius, float halfSegment);

void AppendWorldTriangles(const ColliderShape& shape, const Transform& transform, TriangleSoup& out);

}  // namespace zudav
