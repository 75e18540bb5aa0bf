#pragma once
// Runs scene-bound actions each time it is enabled (its screen is shown).
#include "Platform/Core/Component.h"
#include "Platform/Core/EventList.h"

namespace zudav {

class OnAwakeTrigger : public Component {
 public:
  EventList OnEnableEvent;

  void OnEnable() override { OnEnableEvent.Invoke(); }
};

}  // namespace zudav
