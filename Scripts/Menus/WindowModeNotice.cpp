#include "Scripts/Menus/WindowModeNotice.h"

#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {

void WindowModeNotice::Update() {
  if (settings::TakeFullscreenRefusal()) {
    left = shownFor;
    notice->SetActive(true);
  }
  if (left <= 0) return;
  left -= Time::unscaledDeltaTime;
  if (left <= 0) notice->SetActive(false);
}

ZUDAV_REGISTER(WindowModeNotice) {
  Register<WindowModeNotice>("WindowModeNotice")
      .Field("notice", &WindowModeNotice::notice).Required()
      .Field("shownFor", &WindowModeNotice::shownFor);
}

}  // namespace zudav
