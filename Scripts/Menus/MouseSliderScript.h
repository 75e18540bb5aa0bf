#pragma once
// A mouse-sensitivity slider: shows the stored sensitivity (raising one below 100 to 200 first)
// and stores the slider's value every frame.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Slider;

class MouseSliderScript : public Component {
 public:
  Ref<Slider> slider;

  void Start() override;
  void Update() override;
};

}  // namespace zudav
