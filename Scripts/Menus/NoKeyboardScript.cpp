#include "Scripts/Menus/NoKeyboardScript.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

void NoKeyboardScript::Start() {
  keyboardType = -1;  // outside the platform's keyboard kinds: none comes up
  InputField::Start();
}

ZUDAV_REGISTER(NoKeyboardScript) { Register<NoKeyboardScript>("NoKeyboardScript").Inherits<InputField>(); }

}  // namespace zudav
