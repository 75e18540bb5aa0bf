#include "Scripts/GameFlow/PickupAnimationScript.h"

#include <cmath>
#include <numbers>

#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void PickupAnimationScript::Start() { itemPosition = &transform(); }

// Counted in frames rather than seconds, so every pickup of the school bobs in step.
void PickupAnimationScript::Update() {
  const double phase = static_cast<double>(Time::frameCount) * std::numbers::pi / 180;
  itemPosition->SetLocalPosition(Vector3(0, static_cast<float>(std::sin(phase)) * 0.5f + 1, 0));
}

ZUDAV_REGISTER(PickupAnimationScript) { Register<PickupAnimationScript>("PickupAnimationScript"); }

}  // namespace zudav
