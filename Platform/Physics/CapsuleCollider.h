#pragma once
#include "Platform/Physics/Collider.h"

namespace zudav {

// Upright along the object's Y axis; `height` includes both caps. The radius grows with the larger
// of the X and Z scale factors, the height with the Y factor.
class CapsuleCollider : public Collider {
 public:
  Vector3 center{0};
  float radius = 0.5f;
  float height = 2;

  ColliderShape shape() const override;
};

}  // namespace zudav
