#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Scene.h"

namespace zudav {

// Whether a control's value change should tell its listeners: not while a scene or template that
// holds it is still being read, when the value is only being set up.
inline bool NotifiesChanges(const Component& control) {
  const Scene* scene = control.gameObject().scene();
  return scene && scene->isLive();
}

}  // namespace zudav
