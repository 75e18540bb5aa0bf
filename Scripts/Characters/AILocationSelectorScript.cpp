#include "Scripts/Characters/AILocationSelectorScript.h"

#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Effects/AmbienceScript.h"

namespace zudav {

void AILocationSelectorScript::GetNewTarget() {
  MoveTo(0, 28);
  if (ambience) ambience->PlayAudio();
}

void AILocationSelectorScript::GetNewTargetHallway() {
  MoveTo(0, 15);
  if (ambience) ambience->PlayAudio();
}

void AILocationSelectorScript::QuarterExclusive() { MoveTo(1, 15); }

void AILocationSelectorScript::MoveTo(float low, float high) {
  // A continuous draw rounded half-to-even: the two end indices are half as likely as the others.
  id = math::RoundToInt(Random::Range(low, high));
  // A scene that authored fewer locations than the draw can reach keeps the target where it is.
  if (id >= static_cast<int>(newLocation.size()) || !newLocation[id]) {
    Log::Error("Wander target \"" + gameObject().name + "\" has no location " + std::to_string(id));
    return;
  }
  transform().SetPosition(newLocation[id]->transform().position());
}

ZUDAV_REGISTER(AILocationSelectorScript) {
  Register<AILocationSelectorScript>("AILocationSelectorScript")
      .Field("newLocation", &AILocationSelectorScript::newLocation)
      .Field("ambience", &AILocationSelectorScript::ambience)
      .Operation("GetNewTarget", &AILocationSelectorScript::GetNewTarget)
      .Operation("GetNewTargetHallway", &AILocationSelectorScript::GetNewTargetHallway)
      .Operation("QuarterExclusive", &AILocationSelectorScript::QuarterExclusive);
}

}  // namespace zudav
