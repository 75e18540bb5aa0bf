/*
 * Loads an ending scene when a collider tagged Player enters with 14 notebooks or more; anything
 * else entering, or a count of 13, does nothing.
 */
#include "Scripts/GameFlow/ExitTriggerScript.h"

#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {
namespace {
constexpr int kNotebooksToWin = 14;
}

void ExitTriggerScript::OnTriggerEnter(Collider& other) {
  if (gc->notebooks < kNotebooksToWin || !other.CompareTag("Player")) return;
  // With 14 failed notebooks the secret scene loads, with 13 the results scene.
  SceneManager::LoadScene(gc->failedNotebooks >= kNotebooksToWin ? SecretScene : ResultsScene);
}

ZUDAV_REGISTER(ExitTriggerScript) {
  Register<ExitTriggerScript>("ExitTriggerScript")
      .Field("gc", &ExitTriggerScript::gc).Required()
      .Field("ResultsScene", &ExitTriggerScript::ResultsScene)
      .Field("SecretScene", &ExitTriggerScript::SecretScene);
}

}  // namespace zudav
