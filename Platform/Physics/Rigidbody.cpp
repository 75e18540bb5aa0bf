/*
 * Keeps the component in the physics world's list while it is enabled, and registers its fields
 * for serialization.
 */
#include "Platform/Physics/Rigidbody.h"

#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddRigidbody(*this); }

void Rigidbody::OnDisable() {
  // With no world left there is no list to leave.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveRigidbody(*this);
}

ZUDAV_REGISTER(Rigidbody) {
  Register<Rigidbody>("Rigidbody")
      .Field("velocity", &Rigidbody::velocity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity);
}

}  // namespace zudav
