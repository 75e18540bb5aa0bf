/*
 * Picks the reticle's sprite each frame from whatever the shared aiming ray hit. ClassifyAim sorts
 * the hit by object name, then collider tag, then door component, and the first test that settles
 * it decides. Update writes the sprite outright every frame, so nothing has to be undone when the
 * aim moves off.
 */
#include "Scripts/GameFlow/ReticleScript.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Image.h"
#include "Scripts/GameFlow/AimingRay.h"
#include "Scripts/GameFlow/NotebookAim.h"
#include "Scripts/GameFlow/NotebookScript.h"
#include "Scripts/GameFlow/PickupScript.h"
#include "Scripts/World/DoorScript.h"
#include "Scripts/World/SwingingDoorScript.h"

namespace zudav {

AimedUse ClassifyAim(const RaycastHit& hit, const SceneObject& player) {
  SceneObject& aimed = *hit.object;
  const auto reach = [](bool inReach) { return inReach ? AimedUse::InReach : AimedUse::OutOfReach; };
  if (PickupItemId(aimed.name) != 0) return reach(PickupInReach(player, aimed));
  if (hit.collider->CompareTag("Notebook")) {
    if (const NotebookScript* notebook = aimed.GetComponent<NotebookScript>())
      return reach(NotebookInReach(player, aimed.transform(), notebook->openingDistance));
  }
  // Only the door's own trigger collider counts; a hit on another collider of the same object
  // falls through to the tests below.
  if (const DoorScript* door = aimed.GetComponent<DoorScript>(); door && door->trigger.get() == hit.collider) {
    // The lock is tested before the reach, so a locked door answers Locked from any distance.
    if (door->DoorLocked()) return AimedUse::Locked;
    return reach(door->PlayerInReach());
  }
  // A swinging door opens by walking into it: only its lock is worth a sign.
  if (const SwingingDoorScript* door = SwingingDoorScript::Of(*hit.collider); door && door->DoorLocked())
    return AimedUse::Locked;
  return AimedUse::Nothing;
}

void ReticleScript::Update() {
  const auto& hit = AimingRayOfTheFrame();
  const AimedUse use = hit && player ? ClassifyAim(*hit, *player) : AimedUse::Nothing;
  // OutOfReach and Locked share the blocked sprite.
  image->sprite = use == AimedUse::Nothing ? idle : use == AimedUse::InReach ? usable : blocked;
}

ZUDAV_REGISTER(ReticleScript) {
  Register<ReticleScript>("ReticleScript")
      .Field("player", &ReticleScript::player).Required()
      .Field("image", &ReticleScript::image).Required()
      .Field("idle", &ReticleScript::idle)
      .Field("usable", &ReticleScript::usable)
      .Field("blocked", &ReticleScript::blocked);
}

}  // namespace zudav
