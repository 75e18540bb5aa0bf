#pragma once
// Counts an exit reached during the story finale.
#include "Platform/Core/Component.h"

namespace zudav {

class EntranceScript;
class GameControllerScript;

class NearExitTriggerScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<EntranceScript> es;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zudav
