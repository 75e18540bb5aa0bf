/*
 * Sets the pointer's lock state and visibility together, so one call makes the whole switch;
 * UIController calls UnlockCursor from its Start when unlockOnStart is set.
 */
#include "Scripts/Player/CursorControllerScript.h"

#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void CursorControllerScript::LockCursor() {
  Input::SetLockState(CursorLockMode::Locked);
  Input::SetCursorVisible(false);
}

void CursorControllerScript::UnlockCursor() {
  Input::SetLockState(CursorLockMode::None);
  Input::SetCursorVisible(true);
}

ZUDAV_REGISTER(CursorControllerScript) {
  Register<CursorControllerScript>("CursorControllerScript")
      .Operation("LockCursor", &CursorControllerScript::LockCursor)
      .Operation("UnlockCursor", &CursorControllerScript::UnlockCursor);
}

}  // namespace zudav
