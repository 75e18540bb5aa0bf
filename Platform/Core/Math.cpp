/*
 * Builds and reads rotations in degrees and steps, clamps and blends values on top of GLM. The
 * angle helpers share Repeat and DeltaAngle, which is how they go the short way round. No function
 * keeps state.
 */
#include "Platform/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace zudav::math {

namespace {
float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360 in float, as -1e-9 does; this
  // brings it back to 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion Euler(float pitch, float yaw, float roll) {
  return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& q) {
  // Inverse of R = Ry(yaw) * Rx(pitch) * Rz(roll).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near a pitch of plus or minus 90 degrees, yaw and roll turn about the same axis and only
    // their combination is defined, so yaw carries it all and roll is 0.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return Quaternion(1, 0, 0, 0);
  Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  // With up parallel to forward the cross product vanishes, so another axis stands in: looking
  // straight up (f.y = 1) takes kForward, as kUp would give zero again.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

Vector3 Normalized(const Vector3& v) {
  float len = glm::length(v);
  return len > 1e-6f ? v / len : Vector3(0);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }
// Floor keeps negative input in range, where fmod would not: Repeat(-30, 360) is -30 - (-1 * 360)
// = 330. The clamp catches rounding at the ends.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // Picks the short way: from 350 to 10 the repeat gives 20, and from 10 to 350 it gives 340,
  // returned as -20.
  return d > 180.0f ? d - 360.0f : d;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // Aims at current + d, not at target: 350 towards 10 with a step of 5 must give 355, not 345.
  return MoveTowards(current, current + d, maxDelta);
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * to)));
  // q and -q are the same rotation, so an angle of 200 means 160 the other way, the arc that slerp
  // takes.
  if (angle > 180.0f) angle = 360.0f - angle;
  if (angle <= maxDegrees || angle < 1e-4f) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Ray ScreenPointToRay(const Vector3& position, const Quaternion& rotation, float verticalFovDegrees,
                     const Vector2& screenSize, const Vector2& point) {
  const float tanHalf = std::tan(glm::radians(verticalFovDegrees) * 0.5f);
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  const Vector2 ndc = screenSize.x > 0 && screenSize.y > 0 ? point / screenSize * 2.0f - 1.0f : Vector2(0);
  const Vector3 local(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
  return Ray{position, glm::normalize(rotation * glm::normalize(local))};
}

}  // namespace zudav::math
