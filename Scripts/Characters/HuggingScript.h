#pragma once
// Makes a rigid body ride along with First Prize while the robot drives into it.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Rigidbody;

class HuggingScript : public Component {
 public:
  bool inBsoda = false;  // being pushed

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Ref<Rigidbody> rb;
  Vector3 otherVelocity{0};  // imposed while pushed
  float failSave = 0;        // until the push lapses without a contact
};

}  // namespace zudav
