#pragma once
// Shows the keyboard-and-mouse variant of a menu; the touch variant is never shown.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class SceneObject;

class PlatformSpecificMenu : public Component {
 public:
  Ref<SceneObject> pC;
  Ref<SceneObject> mobile;

  void Start() override;
};

}  // namespace zudav
