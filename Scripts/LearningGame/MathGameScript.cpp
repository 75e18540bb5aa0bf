#include "Scripts/LearningGame/MathGameScript.h"

#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {
namespace {
constexpr int kChaseNotebook = 3;
}

// Asks nothing: the third notebook starts the chase (again, if it already runs), then the game
// hands itself back to be closed in this same frame.
void MathGameScript::Start() {
  if (gc->notebooks == kChaseNotebook) gc->ActivateSpoopMode();
  gc->DeactivateLearningGame(&gameObject());
}

ZUDAV_REGISTER(MathGameScript) {
  Register<MathGameScript>("MathGameScript")
      .Field("gc", &MathGameScript::gc).Required()
      .Field("velkoScript", &MathGameScript::velkoScript)
      .Field("playerPosition", &MathGameScript::playerPosition);
}

}  // namespace zudav
