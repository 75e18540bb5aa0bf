#pragma once
// The world's conventions on top of GLM: Y up, +Z forward, +X right, angles in degrees.
// Euler angles apply roll (Z), then pitch (X), then yaw (Y); read back, each lies in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zudav {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Color = glm::vec4;

struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

namespace math {

inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kRight{1, 0, 0};

Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float pitch, float yaw, float roll);
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// A rotation whose forward is `forward` and whose up leans towards `up`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
float Distance(const Vector3& a, const Vector3& b);
Vector3 Normalized(const Vector3& v);  // zero stays zero
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float InverseLerp(float a, float b, float value);
float Clamp01(float v);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Rounds halves to the even neighbour, as every index taken from a float draw does.
int RoundToInt(float v);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

// The ray from a perspective camera at `position` looking along `rotation`'s forward through `point`,
// in pixels from the bottom-left corner of a screen of `screenSize` pixels.
Ray ScreenPointToRay(const Vector3& position, const Quaternion& rotation, float verticalFovDegrees,
                     const Vector2& screenSize, const Vector2& point);

}  // namespace math
}  // namespace zudav
