/*
 * Registers the opening button by name, with the screen field and click handling inherited from
 * ScreenButton.
 */
#include "Scripts/Menus/BasicButtonScript.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(BasicButtonScript) { Register<BasicButtonScript>("BasicButtonScript").Inherits<ScreenButton>(); }

}  // namespace zudav
