#pragma once
// First Prize's picture: one of sixteen views, chosen from where the camera stands relative to the
// robot and which way the robot faces.
#include <array>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class SceneObject;
class Sprite;
class SpriteRenderer;

class FirstPrizeSpriteScript : public Component {
 public:
  int angle = 0;     // the view shown, 0..15
  float angleF = 0;  // the viewing angle, degrees
  Ref<SceneObject> cam;
  Ref<SceneObject> body;  // the robot
  std::array<std::shared_ptr<Sprite>, 16> sprites;  // by viewing angle, 22.5 degrees apart

  void Awake() override;
  void Update() override;

  // The view for a viewing angle in degrees: the nearest of 16, halves to the even one, wrapped.
  static int ViewFor(float viewingAngle);

 private:
  Ref<SpriteRenderer> sprite;
};

}  // namespace zudav
