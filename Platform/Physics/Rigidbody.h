#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace zudav {

// Makes its object's colliders a moving body (trigger contacts need one on a side). Unless
// kinematic, the physics step moves the object by `velocity` (plus gravity when `useGravity`);
// a solid box, sphere or capsule on the object is swept and slides along what it meets.
class Rigidbody : public Component {
 public:
  Vector3 velocity{0};
  bool isKinematic = false;
  bool useGravity = true;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zudav
