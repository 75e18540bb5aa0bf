/*
 * Checks the game controller every frame and calls UnlockMouse only when the mouse is found
 * locked.
 */
#include "Scripts/Menus/PauseMenuScript.h"

#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

void PauseMenuScript::Update() {
  if (gc->mouseLocked) gc->UnlockMouse();
}

ZUDAV_REGISTER(PauseMenuScript) { Register<PauseMenuScript>("PauseMenuScript").Field("gc", &PauseMenuScript::gc).Required(); }

}  // namespace zudav
