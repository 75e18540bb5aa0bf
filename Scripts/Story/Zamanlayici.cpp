/*
 * Each frame either blanks the text or takes the frame's time off the countdown and shows it,
 * depending on the game controller and the pulse.
 */
#include "Scripts/Story/Zamanlayici.h"

#include <cmath>
#include <string>

#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Effects/PulsingScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

void Zamanlayici::Update() {
  if (!gc->spoopMode || pulse->isPulsing) {
    zamanlayici->text = "";
    // Leaving before the subtraction is what holds the countdown while it is hidden.
    return;
  }
  zaman -= Time::deltaTime;
  // Rounded up, so 4.2 s left shows 5 and the last second shows 1.
  const int left = static_cast<int>(std::ceil(zaman));
  zamanlayici->text = texts::Format("hud.countdown", {std::to_string(left)});
}

ZUDAV_REGISTER(Zamanlayici) {
  Register<Zamanlayici>("Zamanlayici")
      .Field("zamanlayici", &Zamanlayici::zamanlayici).Required()
      .Field("zaman", &Zamanlayici::zaman)
      .Field("gc", &Zamanlayici::gc).Required()
      .Field("pulse", &Zamanlayici::pulse).Required();
}

}  // namespace zudav
