/*
 * Trigger contacts record a pusher's velocity and restart a one-second timer; Update hands that
 * velocity to the agent while the push lasts. Contact and movement meet only in the stored
 * velocity, flag and timer.
 */
#include "Scripts/World/BsodaEffectScript.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/SweepScript.h"

namespace zudav {

void BsodaEffectScript::Start() {
  agent = GetComponent<NavAgent>();
  if (!agent) Log::Error("BsodaEffectScript on \"" + gameObject().name + "\" has no NavAgent: nothing can push it");
}

void BsodaEffectScript::Update() {
  // Applied before the timer is tested, so the frame on which a push lapses still moves the
  // character.
  if (inBsoda && agent) agent->SetVelocity(otherVelocity);
  if (failSave > 0) failSave -= Time::deltaTime;
  else inBsoda = false;
}

void BsodaEffectScript::OnTriggerStay(Collider& other) {
  if (other.CompareTag("BSODA")) {
    const Rigidbody* body = other.attachedRigidbody();
    // A spray without a body counts as standing still and holds the character in place.
    otherVelocity = body ? body->velocity : Vector3(0);
  } else if (other.gameObject().name == "Gotta Sweep" && SweepScript::Pushes(other.gameObject())) {
    // The sweeper's own velocity plus a tenth of this character's speed along its own facing, so
    // a character swept sideways also drifts forward.
    const NavAgent* sweeper = other.gameObject().GetComponent<NavAgent>();
    const float ownSpeed = agent ? agent->speed : 0;
    otherVelocity = transform().forward() * ownSpeed * 0.1f + (sweeper ? sweeper->velocity() : Vector3(0));
  } else {
    // Other colliders leave before the lines below, so they neither start nor prolong a push.
    return;
  }
  inBsoda = true;
  failSave = 1;
}

// If a pusher is still inside when something else leaves, its next OnTriggerStay starts the push
// again.
void BsodaEffectScript::OnTriggerExit(Collider&) { inBsoda = false; }

ZUDAV_REGISTER(BsodaEffectScript) { Register<BsodaEffectScript>("BsodaEffectScript"); }

}  // namespace zudav
