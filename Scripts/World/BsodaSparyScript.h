#pragma once
// The soda spray: flies straight ahead for 30 s, carrying along the characters it passes through
// (their BsodaEffectScript does the carrying), then removes itself. It is never stopped on impact.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Rigidbody;

class BsodaSparyScript : public Component {
 public:
  float speed = 0;

  void Start() override;
  void Update() override;

 private:
  float lifeSpan = 0;
  Ref<Rigidbody> rb;
};

}  // namespace zudav
