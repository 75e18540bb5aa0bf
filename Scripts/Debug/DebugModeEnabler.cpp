#include "Scripts/Debug/DebugModeEnabler.h"

#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

void DebugModeEnabler::Start() {
  if (menuPanel) menuPanel->SetActive(false);
}

// Read straight from the keyboard rather than through the game's actions, so it cannot be rebound.
void DebugModeEnabler::Update() {
  if (Input::GetKeyDown(KeyCode::Tab)) ToggleMenu();
}

// The game controller's own record of the cursor (mouseLocked) is left as it was.
void DebugModeEnabler::ToggleMenu() {
  if (!menuPanel) return;
  const bool open = !menuPanel->activeSelf();
  menuPanel->SetActive(open);
  Input::SetCursorVisible(open);
  Input::SetLockState(open ? CursorLockMode::None : CursorLockMode::Locked);
}

ZUDAV_REGISTER(DebugModeEnabler) {
  Register<DebugModeEnabler>("DebugModeEnabler")
      .Field("menuPanel", &DebugModeEnabler::menuPanel)
      .Field("gc", &DebugModeEnabler::gc)
      .Required()
      .Field("infinityBsode", &DebugModeEnabler::infinityBsode)
      .Field("infinityStamina", &DebugModeEnabler::infinityStamina)
      .Operation("ToggleMenu", &DebugModeEnabler::ToggleMenu);
}

}  // namespace zudav
