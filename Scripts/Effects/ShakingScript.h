#pragma once
// Jitters a UI element about its anchor every frame, up to `Intensity` on each axis.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class RectTransform;

class ShakingScript : public Component {
 public:
  float Intensity = 5;

  void OnEnable() override;
  void Update() override;

 private:
  Ref<RectTransform> rectTransform;
  Vector2 initialPosition{0};
};

}  // namespace zudav
