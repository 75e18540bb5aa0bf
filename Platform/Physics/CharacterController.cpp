/*
 * Passes each Move on to the PhysicsWorld and keeps the resulting velocity and flags until the
 * next one. Enabling and disabling are reported too, since an active controller owns the colliders
 * below it.
 */
#include "Platform/Physics/CharacterController.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

ColliderShape CharacterController::shape() const {
  return {.kind = ColliderShape::Kind::Capsule, .center = center, .radius = radius, .height = height};
}

void CharacterController::OnEnable() {
  Collider::OnEnable();
  // Comes after the base call, so that the body just added is reset as well.
  PhysicsWorld::Current().MoversChanged(gameObject());
}

void CharacterController::OnDisable() {
  Collider::OnDisable();
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MoversChanged(gameObject());
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!isActiveAndEnabled()) return kCollidedNone;
  // Too short a motion also clears the grounded state.
  if (glm::length(motion) < minMoveDistance) {
    velocity_ = Vector3(0);
    return flags_ = kCollidedNone;
  }
  const PhysicsWorld::MoveResult result = PhysicsWorld::Current().Move(*this, motion);
  // Uses the distance really covered: 0.05 units in 0.02 s give 2.5 units per second.
  velocity_ = Time::deltaTime > 0 ? result.moved / Time::deltaTime : Vector3(0);
  return flags_ = result.flags;
}

ZUDAV_REGISTER(CharacterController) {
  Register<CharacterController>("CharacterController")
      .Field("center", &CharacterController::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

}  // namespace zudav
