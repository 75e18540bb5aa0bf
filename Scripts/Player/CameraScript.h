#pragma once
// The player camera of a school scene: follows the player, looks behind, jumps during the jump rope
// and shows the teacher's face once the game is lost.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class PlayerScript;
class SceneObject;

class CameraScript : public Component {
 public:
  Ref<SceneObject> player;
  Ref<PlayerScript> ps;
  Ref<SceneObject> velko;
  Vector3 VelkoOffset{0};  // z along the teacher's facing, y upward; x unused
  float initVelocity = 0;
  float velocity = 0;
  float gravity = 0;
  Vector3 offset{0};  // camera position relative to the player
  float jumpHeight = 0;
  Vector3 jumpHeightV3{0};

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  int lookBehind = 0;
};

}  // namespace zudav
