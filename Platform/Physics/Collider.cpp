/*
 * Ties a collider's enabled state to its body in the PhysicsWorld: enabling adds the body and sets
 * body_, disabling removes it and clears body_.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

int Collider::layer() const { return gameObject().layer; }

// BoundsOf syncs moved transforms first, so the box follows moves made earlier in the frame.
Bounds Collider::bounds() const { return body_.value ? PhysicsWorld::Current().BoundsOf(*this) : Bounds{}; }

Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
  return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

ZUDAV_REGISTER(Collider) { Register<Collider>("Collider").Field("isTrigger", &Collider::isTrigger); }

}  // namespace zudav
