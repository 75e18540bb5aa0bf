#pragma once
// Bobs its object between 0.5 and 1.5 above its parent, one cycle every 360 frames.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class PickupAnimationScript : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<Transform> itemPosition;
};

}  // namespace zudav
