/*
 * Translates between groups of toggles and stored numbers: a toggle's place in its array is the
 * number, so both methods must list the toggles in the same order, the one UiManager's cases
 * expect.
 */
#include "Scripts/Menus/UiSettings.h"

#include <array>
#include <span>
#include <string>

#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Toggle.h"

namespace zudav {

namespace {

// The first toggle that is on gives the key its index; with none on the key is left alone.
void StoreFirstOn(const std::string& key, std::span<const Ref<Toggle>> toggles) {
  // With sMed the first one on, the loop stops at index 3, which UiManager reads as 900 by 720.
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i]->isOn()) {
      Prefs::SetInt(key, static_cast<int32_t>(i));
      return;
    }
  }
}

void TurnOn(std::span<const Ref<Toggle>> toggles, int32_t index) {
  // A stored number outside the array, such as 7, changes no toggle.
  if (index >= 0 && static_cast<size_t>(index) < toggles.size()) toggles[index]->SetIsOn(true);
}

}  // namespace

void UiSettings::UpdateState() {
  StoreFirstOn("UiSize", std::array{sAuto, sXLarge, sLarge, sMed, sSmall});
  StoreFirstOn("UiHeight", std::array{hLow, hMed, hHigh});
}

void UiSettings::RestoreState() {
  // Both numbers are read before a toggle changes, so if switching one on leads to UpdateState,
  // the height to restore is already in hand.
  size = Prefs::GetInt("UiSize");
  height = Prefs::GetInt("UiHeight");
  TurnOn(std::array{sAuto, sXLarge, sLarge, sMed, sSmall}, size);
  TurnOn(std::array{hLow, hMed, hHigh}, height);
}

ZUDAV_REGISTER(UiSettings) {
  Register<UiSettings>("UiSettings")
      .Field("sAuto", &UiSettings::sAuto).Required()
      .Field("sXLarge", &UiSettings::sXLarge).Required()
      .Field("sLarge", &UiSettings::sLarge).Required()
      .Field("sMed", &UiSettings::sMed).Required()
      .Field("sSmall", &UiSettings::sSmall).Required()
      .Field("hLow", &UiSettings::hLow).Required()
      .Field("hMed", &UiSettings::hMed).Required()
      .Field("hHigh", &UiSettings::hHigh).Required()
      .Operation("UpdateState", &UiSettings::UpdateState)
      .Operation("RestoreState", &UiSettings::RestoreState);
}

}  // namespace zudav
