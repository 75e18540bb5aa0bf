/*
 * Repairs the store first and applies it second, once, when the scene's copy of this component
 * starts.
 */
#include "Scripts/Menus/GameSettingsScript.h"

#include "Platform/Serialization/Registry.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {

void GameSettingsScript::Start() {
  settings::Repair();
  settings::Apply();
}

ZUDAV_REGISTER(GameSettingsScript) { Register<GameSettingsScript>("GameSettingsScript"); }

}  // namespace zudav
