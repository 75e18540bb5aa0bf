/*
 * Activates the pC object once, when this component starts; the mobile object is left in whatever
 * state the scene gave it.
 */
#include "Scripts/Menus/PlatformSpecificMenu.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void PlatformSpecificMenu::Start() { pC->SetActive(true); }

ZUDAV_REGISTER(PlatformSpecificMenu) {
  Register<PlatformSpecificMenu>("PlatformSpecificMenu")
      .Field("pC", &PlatformSpecificMenu::pC).Required()
      .Field("mobile", &PlatformSpecificMenu::mobile);
}

}  // namespace zudav
