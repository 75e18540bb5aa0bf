#pragma once
// A mouse-sensitivity slider: shows the stored sensitivity (raising one below 100 to 200 first)
// and stores the slider's value every frame; `valueText`, when set, shows the value as a number.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Slider;
class Text;

class MouseSliderScript : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> valueText;

  void Start() override;
  void Update() override;
};

}  // namespace zudav
