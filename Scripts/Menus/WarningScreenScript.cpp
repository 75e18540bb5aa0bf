/*
 * Polls for a new press in every update and answers it by loading the scene named in the LoadScene
 * field.
 */
#include "Scripts/Menus/WarningScreenScript.h"

#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void WarningScreenScript::Update() {
  if (Input::anyKeyDown()) SceneManager::LoadScene(LoadScene);
}

ZUDAV_REGISTER(WarningScreenScript) {
  Register<WarningScreenScript>("WarningScreenScript").Field("LoadScene", &WarningScreenScript::LoadScene);
}

}  // namespace zudav
