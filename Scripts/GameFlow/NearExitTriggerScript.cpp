/*
 * Turns the player's entry into a trigger into one counted exit: the controller is told, the
 * entrance is lowered, and an enabled Velko hears the spot.
 */
#include "Scripts/GameFlow/NearExitTriggerScript.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/EntranceScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {
namespace {
constexpr int kExits = 3;
constexpr float kExitNoisePriority = 8;
}  // namespace

void NearExitTriggerScript::OnTriggerEnter(Collider& other) {
  // Entries before the finale return without setting counted, so they do not use up this exit.
  // With exitsReached at 3, further exits do nothing.
  if (counted || !gc->finaleMode || gc->exitsReached >= kExits || !other.CompareTag("Player")) return;
  counted = true;
  gc->ExitReached();
  es->Lower();
  if (gc->velkoScrpt && gc->velkoScrpt->isActiveAndEnabled()) gc->velkoScrpt->Hear(transform().position(), kExitNoisePriority);
}

ZUDAV_REGISTER(NearExitTriggerScript) {
  Register<NearExitTriggerScript>("NearExitTriggerScript")
      .Field("gc", &NearExitTriggerScript::gc).Required()
      .Field("es", &NearExitTriggerScript::es).Required();
}

}  // namespace zudav
