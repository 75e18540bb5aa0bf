#pragma once
// On a character: while the soda spray or the sweeper touches its trigger volume, its navigation
// agent moves with the pusher instead of steering itself. A push lapses 1 s after the last contact,
// or at once when anything leaves the volume.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class NavAgent;

class BsodaEffectScript : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Ref<NavAgent> agent;
  Vector3 otherVelocity{0};
  bool inBsoda = false;
  float failSave = 0;
};

}  // namespace zudav
