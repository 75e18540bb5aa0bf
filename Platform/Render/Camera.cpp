/*
 * Turns the camera's fields and its object's transform into rays, screen points and matrices.
 * While enabled, the camera is listed in the engine's RenderWorld, which is where main searches.
 * The screen size is read at each call, so results follow a resize.
 */
#include "Platform/Render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  for (Camera* c : Engine::Current().Get<RenderWorld>().cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::aspect() const { return Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 1.0f; }

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
  return math::ScreenPointToRay(transform().position(), transform().rotation(), fieldOfView,
                                Vector2(Screen::width, Screen::height), Vector2(screenPoint));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
  const Vector3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // A point in the camera's own plane has no projection, so x and y are just zeros here.
  if (std::abs(local.z) < 1e-6f) return {0, 0, local.z};
  // Divides by half the view's extent at that depth. At 60 degrees tanHalf is about 0.577, so a
  // point 10 ahead and 5.77 up gives ndc.y 1, the top edge. Behind the camera the negative z
  // mirrors both axes, so callers need to check z.
  const Vector2 ndc(local.x / (local.z * tanHalf * aspect()), local.y / (local.z * tanHalf));
  return {(ndc.x + 1) * 0.5f * Screen::width, (ndc.y + 1) * 0.5f * Screen::height, local.z};
}

Matrix4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, so it cannot stretch the view.
  const Matrix4 world = glm::translate(Matrix4(1), t.position()) * glm::mat4_cast(t.rotation());
  // The z flip comes after the inverse: a point 5 ahead ends at z -5.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4 Camera::projectionMatrix() const {
  // Keeps the projection from degenerating: a near plane of 0 becomes 0.0001, and a far plane at
  // or before it moves just beyond.
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect(), nearPlane, farPlane);
}

void Camera::OnEnable() { Engine::Current().Get<RenderWorld>().Add(*this); }
void Camera::OnDisable() { Engine::Current().Get<RenderWorld>().Remove(*this); }

template <>
struct Codec<CameraClear> {
  static void Read(CameraClear& out, const Json& j, ReadContext&) {
    // Any other value is an error, not a silent default.
    if (j == "skybox") out = CameraClear::Skybox;
    else if (j == "color") out = CameraClear::Color;
    else throw FieldError("expected \"skybox\" or \"color\"");
  }
  static Json Write(const CameraClear& v) { return v == CameraClear::Skybox ? "skybox" : "color"; }
};

ZUDAV_REGISTER(Camera) {
  Register<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clear", &Camera::clear)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
}

}  // namespace zudav
