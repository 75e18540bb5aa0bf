/*
 * Compares the screen's sides in each Update and switches the target only when its own active flag
 * disagrees; a square screen counts as not portrait.
 */
#include "Platform/UI/PortraitOnly.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Screen.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void PortraitOnly::Update() {
  const bool portrait = Screen::height > Screen::width;
  if (target->activeSelf() != portrait) target->SetActive(portrait);
}

ZUDAV_REGISTER(PortraitOnly) { Register<PortraitOnly>("PortraitOnly").Field("target", &PortraitOnly::target).Required(); }

}  // namespace zudav
