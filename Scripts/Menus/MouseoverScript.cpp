/*
 * Registers the two action lists as scene fields; the handlers that invoke them are inline in the
 * class.
 */
#include "Scripts/Menus/MouseoverScript.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(MouseoverScript) {
  Register<MouseoverScript>("MouseoverScript")
      .Field("mouseOver", &MouseoverScript::mouseOver)
      .Field("mouseLeave", &MouseoverScript::mouseLeave);
}

}  // namespace zudav
