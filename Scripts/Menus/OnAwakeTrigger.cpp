/*
 * Registers the list of actions that a scene fills in and OnEnable invokes.
 */
#include "Scripts/Menus/OnAwakeTrigger.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(OnAwakeTrigger) {
  Register<OnAwakeTrigger>("OnAwakeTrigger").Field("OnEnableEvent", &OnAwakeTrigger::OnEnableEvent);
}

}  // namespace zudav
