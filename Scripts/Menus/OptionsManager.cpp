#include "Scripts/Menus/OptionsManager.h"

#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"

namespace zudav {

void OptionsManager::Start() {
  if (!Prefs::HasKey("OptionsSet")) {
    Prefs::SetInt("OptionsSet", 1);
    return;
  }
  slider->SetValue(Prefs::GetFloat("MouseSensitivity"));
  rumble->SetIsOn(Prefs::GetInt("Rumble") == 1);
  analog->SetIsOn(Prefs::GetInt("AnalogMove") == 1);
}

void OptionsManager::Update() {
  Prefs::SetFloat("MouseSensitivity", slider->value());
  Prefs::SetInt("Rumble", rumble->isOn() ? 1 : 0);
  Prefs::SetInt("AnalogMove", analog->isOn() ? 1 : 0);
}

ZUDAV_REGISTER(OptionsManager) {
  Register<OptionsManager>("OptionsManager")
      .Field("slider", &OptionsManager::slider).Required()
      .Field("rumble", &OptionsManager::rumble).Required()
      .Field("analog", &OptionsManager::analog).Required();
}

}  // namespace zudav
