/*
 * Loads the stored sensitivity into a slider at start, then copies the slider back to the store
 * each frame.
 */
#include "Scripts/Menus/MouseSliderScript.h"

#include <cmath>
#include <string>

#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace zudav {

void MouseSliderScript::Start() {
  // Runs before the slider is set, so it shows the raised value: 50 becomes 200, 100 stays.
  if (Prefs::GetFloat("MouseSensitivity") < 100) Prefs::SetFloat("MouseSensitivity", 200);
  slider->SetValue(Prefs::GetFloat("MouseSensitivity"));
}

void MouseSliderScript::Update() {
  Prefs::SetFloat("MouseSensitivity", slider->value());
  // Only the display is rounded; the store keeps the fraction.
  if (valueText) valueText->text = std::to_string(static_cast<int>(std::lround(slider->value())));
}

ZUDAV_REGISTER(MouseSliderScript) {
  Register<MouseSliderScript>("MouseSliderScript")
      .Field("slider", &MouseSliderScript::slider).Required()
      .Field("valueText", &MouseSliderScript::valueText);
}

}  // namespace zudav
