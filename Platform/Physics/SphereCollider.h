#pragma once
#include "Platform/Physics/Collider.h"

namespace zudav {

// Its radius grows with the largest of the object's scale factors.
class SphereCollider : public Collider {
 public:
  Vector3 center{0};
  float radius = 0.5f;

  ColliderShape shape() const override;
};

}  // namespace zudav
