#pragma once
// A camera that follows a scene object at a fixed offset, with its rotation.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class SceneObject;

class CameraScript_Simple : public Component {
 public:
  Ref<SceneObject> player;

  void Start() override;
  void LateUpdate() override;

 private:
  int lookBehind = 0;
  Vector3 offset{0};
};

}  // namespace zudav
