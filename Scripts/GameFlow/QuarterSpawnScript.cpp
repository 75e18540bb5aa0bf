#include "Scripts/GameFlow/QuarterSpawnScript.h"

#include "Platform/Core/Log.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"

namespace zudav {

void QuarterSpawnScript::Start() {
  if (!wanderer || !location) {
    Log::Error("QuarterSpawnScript on \"" + gameObject().name + "\" lacks its " +
               (wanderer ? "location" : "wander target") + ": the quarter stays where it was authored");
    return;
  }
  wanderer->QuarterExclusive();
  transform().SetPosition(location->transform().position() + Vector3(0, 4, 0));
}

ZUDAV_REGISTER(QuarterSpawnScript) {
  Register<QuarterSpawnScript>("QuarterSpawnScript")
      .Field("wanderer", &QuarterSpawnScript::wanderer)
      .Field("location", &QuarterSpawnScript::location);
}

}  // namespace zudav
