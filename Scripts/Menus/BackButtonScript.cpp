/*
 * Registers the closing button by name; its screen field and click handling come from
 * ScreenButton.
 */
#include "Scripts/Menus/BackButtonScript.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(BackButtonScript) { Register<BackButtonScript>("BackButtonScript").Inherits<ScreenButton>(); }

}  // namespace zudav
