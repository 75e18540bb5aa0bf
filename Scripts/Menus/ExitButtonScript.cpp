/*
 * Quits the application as soon as the registered ExitGame operation is run; nothing is asked or
 * stored first.
 */
#include "Scripts/Menus/ExitButtonScript.h"

#include "Platform/Core/Application.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void ExitButtonScript::ExitGame() { Application::Quit(); }

ZUDAV_REGISTER(ExitButtonScript) {
  Register<ExitButtonScript>("ExitButtonScript").Operation("ExitGame", &ExitButtonScript::ExitGame);
}

}  // namespace zudav
