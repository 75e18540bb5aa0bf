#include "Scripts/Characters/HuggingScript.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/SightRay.h"

namespace zudav {

// Contacts reach a component that never started (one switched off in the scene), so the body is
// taken as soon as the object is first active.
void HuggingScript::Awake() { rb = OwnComponent<Rigidbody>(*this, "HuggingScript", "Rigidbody to push"); }

void HuggingScript::OnTriggerStay(Collider& other) {
  if (!rb || other.gameObject().name != "1st Prize" || !NothingSolidBetween(gameObject(), other.gameObject())) return;
  const NavAgent* robot = other.gameObject().GetComponent<NavAgent>();
  inBsoda = true;
  otherVelocity = 0.1f * rb->velocity + (robot ? robot->velocity() : Vector3(0));
  failSave = 1;
}

void HuggingScript::FixedUpdate() {
  if (inBsoda) rb->velocity = otherVelocity;
}

void HuggingScript::Update() {
  if (failSave > 0) failSave -= Time::deltaTime;
  else inBsoda = false;
}

void HuggingScript::OnTriggerExit(Collider&) { inBsoda = false; }

ZUDAV_REGISTER(HuggingScript) {
  Register<HuggingScript>("HuggingScript").Field("inBsoda", &HuggingScript::inBsoda);
}

}  // namespace zudav
