#pragma once
// Placed in every scene: when the window is refused the whole display, switches the fullscreen
// option off, so no scene asks for it again, and says so on screen for a few seconds of real time,
// in whichever scenes they pass.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class WindowModeNotice : public Component {
 public:
  Ref<SceneObject> notice;  // shown while it is said
  float shownFor = 6;       // real seconds

  void Update() override;
};

}  // namespace zudav
