/*
 * Builds triangle soups for collider shapes and appends them to a caller's soup in world space.
 * Boxes and round shapes are generated around the origin at their final size, wound outwards, then
 * placed by a pose; meshes contribute their own triangles through the object's full matrix.
 */
#include "Platform/Physics/ShapeTriangles.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Physics/CollisionMesh.h"
#include "Platform/Physics/WorldShape.h"

namespace zudav {
namespace {

// Turns every triangle of a convex shape around its centre (the origin) to face outwards.
void FaceOutwards(TriangleSoup& soup) {
  for (size_t i = 0; i + 2 < soup.indices.size(); i += 3) {
    const Vector3& a = soup.vertices[soup.indices[i]];
    const Vector3& b = soup.vertices[soup.indices[i + 1]];
    const Vector3& c = soup.vertices[soup.indices[i + 2]];
    // The vertex sum points from the origin towards the triangle's middle, so a negative dot
    // product means the normal faces inwards and swapping two corners flips it. Triangles without
    // area give zero and stay as they are.
    if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0) std::swap(soup.indices[i + 1], soup.indices[i + 2]);
  }
}

void AddQuad(TriangleSoup& soup, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Corners must follow the quad's outline; either direction will do, since FaceOutwards settles
  // the winding later.
  soup.indices.insert(soup.indices.end(), {a, b, c, a, c, d});
}

}  // namespace

TriangleSoup BoxTriangles(const Vector3& h) {
  TriangleSoup soup;
  for (int i = 0; i < 8; ++i) soup.vertices.push_back({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
  AddQuad(soup, 0, 2, 3, 1);  // -z
  AddQuad(soup, 4, 5, 7, 6);  // +z
  AddQuad(soup, 0, 4, 6, 2);  // -x
  AddQuad(soup, 1, 3, 7, 5);  // +x
  AddQuad(soup, 0, 1, 5, 4);  // -y
  AddQuad(soup, 2, 6, 7, 3);  // +y
  FaceOutwards(soup);
  return soup;
}

TriangleSoup RoundTriangles(float radius, float halfSegment) {
  constexpr int kSegments = 12, kRingsPerCap = 3;
  TriangleSoup soup;
  const uint32_t perRing = kSegments;
  uint32_t rings = 0;
  for (int cap = 0; cap < 2; ++cap) {
    for (int k = 0; k <= kRingsPerCap; ++k, ++rings) {
      // Cap 0 runs from the top pole to the equator and cap 1 from the equator to the bottom pole,
      // four rings each. The equator ring thus occurs twice, shifted apart by the segment, and the
      // band between the two copies forms the straight side; for a ball that band has no height.
      const float polar = glm::half_pi<float>() * (cap + float(k) / kRingsPerCap);
      const float y = radius * std::cos(polar) + (cap == 0 ? halfSegment : -halfSegment);
      for (int s = 0; s < kSegments; ++s) {
        const float around = glm::two_pi<float>() * float(s) / kSegments;
        soup.vertices.push_back({radius * std::sin(polar) * std::cos(around), y, radius * std::sin(polar) * std::sin(around)});
      }
    }
  }
  for (uint32_t r = 0; r + 1 < rings; ++r)
    for (uint32_t s = 0; s < perRing; ++s) {
      // Wraps the last segment back to the first: 11 is followed by 0.
      const uint32_t next = (s + 1) % perRing;
      AddQuad(soup, r * perRing + s, r * perRing + next, (r + 1) * perRing + next, (r + 1) * perRing + s);
    }
  FaceOutwards(soup);
  return soup;
}

void AppendWorldTriangles(const ColliderShape& shape, const Transform& transform, TriangleSoup& out) {
  if (shape.kind == ColliderShape::Kind::Mesh) {
    if (shape.mesh) out.Append(shape.mesh->triangles, transform.localToWorldMatrix());
    return;
  }
  const WorldShape w = ResolveShape(shape, transform);
  // Carries no scale, because ResolveShape has already worked it into the dimensions.
  const Matrix4 pose = glm::translate(Matrix4(1), w.position) * glm::mat4_cast(w.rotation);
  if (shape.kind == ColliderShape::Kind::Box) out.Append(BoxTriangles(w.halfExtents), pose);
  else out.Append(RoundTriangles(w.radius, w.halfSegment), pose);
}

}  // namespace zudav
