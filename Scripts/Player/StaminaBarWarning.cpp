#include "Scripts/Player/StaminaBarWarning.h"

#include <cmath>

#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Image.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {

bool StaminaBarWarning::Warning() const {
  return player->maxStamina > 0 && player->stamina < player->maxStamina * below / 100;
}

void StaminaBarWarning::Update() {
  // The first half of each flash is the warning colour, so the warning shows from its first frame.
  const bool lit = Warning() && std::fmod(Time::time * flashesPerSecond, 1.0) < 0.5;
  fill->color = lit ? warnColor : Color(1, 1, 1, 1);
}

ZUDAV_REGISTER(StaminaBarWarning) {
  Register<StaminaBarWarning>("StaminaBarWarning")
      .Field("player", &StaminaBarWarning::player).Required()
      .Field("fill", &StaminaBarWarning::fill).Required()
      .Field("below", &StaminaBarWarning::below)
      .Field("warnColor", &StaminaBarWarning::warnColor)
      .Field("flashesPerSecond", &StaminaBarWarning::flashesPerSecond);
}

}  // namespace zudav
