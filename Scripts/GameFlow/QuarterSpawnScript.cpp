/*
 * Has the selector pick a quarter location, then places its own object 4 units above it.
 */
#include "Scripts/GameFlow/QuarterSpawnScript.h"

#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"

namespace zudav {

void QuarterSpawnScript::Start() {
  wanderer->QuarterExclusive();
  // Must follow QuarterExclusive: read earlier, location would still give its old position.
  transform().SetPosition(location->transform().position() + Vector3(0, 4, 0));
}

ZUDAV_REGISTER(QuarterSpawnScript) {
  Register<QuarterSpawnScript>("QuarterSpawnScript")
      .Field("wanderer", &QuarterSpawnScript::wanderer).Required()
      .Field("location", &QuarterSpawnScript::location).Required();
}

}  // namespace zudav
