#pragma once
// The interface options: five size toggles for "UiSize" 0 to 4 and three height toggles for
// "UiHeight" 0 to 2, stored by UpdateState and shown again by RestoreState.
#include <cstdint>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Toggle;

class UiSettings : public Component {
 public:
  Ref<Toggle> sAuto;
  Ref<Toggle> sXLarge;
  Ref<Toggle> sLarge;
  Ref<Toggle> sMed;
  Ref<Toggle> sSmall;
  Ref<Toggle> hLow;
  Ref<Toggle> hMed;
  Ref<Toggle> hHigh;

  void UpdateState();
  void RestoreState();

 private:
  int32_t size = 0;
  int32_t height = 0;
};

}  // namespace zudav
