/*
 * Solves each ray test in closed form: the box by clipping the ray against three pairs of planes
 * in the box's own frame, the sphere by a quadratic, the capsule as a cylinder side plus two
 * sphere tests. Each test first rejects a start inside the shape, then gives the distance and an
 * outward normal in world space.
 */
#include "Platform/Physics/RayShapes.h"

#include <algorithm>
#include <cmath>

namespace zudav {

std::optional<ShapeHit> RayBox(const Ray& ray, float maxDistance, const Vector3& center, const Quaternion& rotation,
                               const Vector3& halfExtents) {
  const Quaternion toLocal = glm::inverse(rotation);
  const Vector3 o = toLocal * (ray.origin - center);
  const Vector3 d = toLocal * ray.direction;
  if (glm::all(glm::lessThanEqual(glm::abs(o), halfExtents))) return std::nullopt;
  float enter = -INFINITY, exit = maxDistance;
  int axis = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces never crosses them, so it misses unless it starts between
    // them; the division below would blow up.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > halfExtents[i]) return std::nullopt;
      continue;
    }
    float t0 = (-halfExtents[i] - o[i]) / d[i];
    float t1 = (halfExtents[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    // The last pair of faces entered holds the hit. From (-3, 0.5, 0) along +X at half extents of
    // 1, x gives 2 to 4 and the normal is -X.
    if (t0 > enter) enter = t0, axis = i;
    exit = std::min(exit, t1);
  }
  if (enter > exit || enter < 0) return std::nullopt;
  Vector3 n(0);
  n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return ShapeHit{enter, rotation * n};
}

std::optional<ShapeHit> RaySphere(const Ray& ray, float maxDistance, const Vector3& center, float radius) {
  const Vector3 oc = ray.origin - center;
  const float c = glm::dot(oc, oc) - radius * radius;
  if (c <= 0) return std::nullopt;
  const float b = glm::dot(oc, ray.direction);
  // Relies on a unit direction. With the centre 5 ahead and radius 1, b = -5, c = 24 and disc = 1,
  // so t = 4.
  const float disc = b * b - c;
  if (b > 0 || disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  return ShapeHit{t, glm::normalize(ray.GetPoint(t) - center)};
}

namespace {
Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}
}  // namespace

std::optional<ShapeHit> RayCapsule(const Ray& ray, float maxDistance, const Vector3& a, const Vector3& b, float radius) {
  const Vector3 inside = ray.origin - ClosestOnSegment(ray.origin, a, b);
  if (glm::dot(inside, inside) <= radius * radius) return std::nullopt;
  // The first entry into a union of convex pieces (a cylinder and two balls) is the nearest entry.
  float best = maxDistance;
  bool hit = false;
  const Vector3 ba = b - a, oa = ray.origin - a;
  const float baba = glm::dot(ba, ba), bard = glm::dot(ba, ray.direction), baoa = glm::dot(ba, oa);
  // Close to zero when the ray runs along the axis or the segment has no length; only the caps can
  // be hit then.
  const float k2 = baba - bard * bard;
  if (k2 > 1e-12f) {
    const float k1 = baba * glm::dot(oa, ray.direction) - baoa * bard;
    const float k0 = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
    const float h = k1 * k1 - k2 * k0;
    if (h >= 0) {
      const float t = (-k1 - std::sqrt(h)) / k2;
      // The hit's place along the axis, scaled by baba: outside 0 to baba it lies past the
      // cylinder's ends, where the caps decide.
      const float y = baoa + t * bard;
      if (t >= 0 && y > 0 && y < baba && t <= best) best = t, hit = true;
    }
  }
  for (const Vector3& cap : {a, b})
    if (auto s = RaySphere(ray, best, cap, radius)) best = s->distance, hit = true;
  if (!hit) return std::nullopt;
  const Vector3 p = ray.GetPoint(best);
  return ShapeHit{best, glm::normalize(p - ClosestOnSegment(p, a, b))};
}

}  // namespace zudav
