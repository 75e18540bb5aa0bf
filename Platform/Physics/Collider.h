#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Bounds.h"
#include "Platform/Physics/ColliderShape.h"

namespace zudav {

class Rigidbody;
struct Body;

// A shape on its object's layer that rays hit and triggers report; solid unless `isTrigger`.
// It takes part while it is enabled and its object is active.
class Collider : public Component {
 public:
  bool isTrigger = false;

  int layer() const;
  // The world box around the shape; empty while the collider takes no part.
  Bounds bounds() const;
  // The Rigidbody on its object or the nearest parent that has one.
  Rigidbody* attachedRigidbody() const;
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  NotCopied<Body*> body_;
};

}  // namespace zudav
