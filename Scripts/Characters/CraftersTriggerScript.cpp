/*
 * Turns the player's entering and leaving of a trigger volume into destinations for Crafters, and
 * ignores other colliders by their tag.
 */
#include "Scripts/Characters/CraftersTriggerScript.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/CraftersScript.h"

namespace zudav {

void CraftersTriggerScript::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) crafters->GiveLocation(goTarget->transform().position(), false);
}

void CraftersTriggerScript::OnTriggerExit(Collider& other) {
  // The flag makes the figure show itself for 3 s as it leaves. Once Crafters is angry,
  // GiveLocation drops the request.
  if (other.CompareTag("Player")) crafters->GiveLocation(fleeTarget->transform().position(), true);
}

ZUDAV_REGISTER(CraftersTriggerScript) {
  Register<CraftersTriggerScript>("CraftersTriggerScript")
      .Field("goTarget", &CraftersTriggerScript::goTarget).Required()
      .Field("fleeTarget", &CraftersTriggerScript::fleeTarget).Required()
      .Field("crafters", &CraftersTriggerScript::crafters).Required();
}

}  // namespace zudav
