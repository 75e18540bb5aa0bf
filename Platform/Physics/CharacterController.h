#pragma once
#include "Platform/Physics/Collider.h"

namespace zudav {

enum CollisionFlags : unsigned {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,
  kCollidedBelow = 4,
};

// An upright capsule moved by Move: it sweeps against solid colliders and slides along them.
// It is a solid collider itself and makes its object a moving body for trigger contacts.
class CharacterController : public Collider {
 public:
  Vector3 center{0};
  float radius = 0.5f;
  float height = 2;
  float minMoveDistance = 0.001f;

  // Moves by `motion` as far as the world allows; a disabled controller does nothing.
  CollisionFlags Move(const Vector3& motion);
  // The last move divided by the frame time it was made in.
  Vector3 velocity() const { return velocity_; }
  // The last move ended standing on something.
  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  CollisionFlags collisionFlags() const { return flags_; }

  ColliderShape shape() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 velocity_{0};
  CollisionFlags flags_ = kCollidedNone;
};

}  // namespace zudav
