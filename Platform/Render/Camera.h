#pragma once
// A view into the world: a perspective projection along the object's forward (+Z), drawing the
// layers of its culling mask over a skybox or a plain colour. Cameras draw in order of `depth`.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace zudav {

enum class CameraClear { Skybox, Color };

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  int cullingMask = -1;  // bit n set: draws layer n
  CameraClear clear = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  float depth = 0;  // lower draws first

  // The enabled camera on an active object tagged "MainCamera"; null when there is none.
  static Camera* main();

  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }
  float aspect() const;  // of the screen

  // Through a point in pixels from the bottom-left corner of the screen (z is ignored).
  Ray ScreenPointToRay(const Vector3& screenPoint) const;
  // Pixels from the bottom-left corner; z is the distance in front of the camera along its forward.
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;

  // OpenGL's eye space looks down -Z: these put the world's left-handed frame into it.
  Matrix4 viewMatrix() const;
  Matrix4 projectionMatrix() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zudav
