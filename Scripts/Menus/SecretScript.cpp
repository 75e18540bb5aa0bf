/*
 * Loads the scene named Secret when the registered LoadScene operation is run; no condition is
 * checked here.
 */
#include "Scripts/Menus/SecretScript.h"

#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void SecretScript::LoadScene() { SceneManager::LoadScene("Secret"); }

ZUDAV_REGISTER(SecretScript) {
  Register<SecretScript>("SecretScript").Operation("LoadScene", &SecretScript::LoadScene);
}

}  // namespace zudav
