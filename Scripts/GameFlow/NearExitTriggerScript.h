#pragma once
// Counts an exit reached during the story finale, once.
#include "Platform/Core/Component.h"

namespace zudav {

class EntranceScript;
class GameControllerScript;

class NearExitTriggerScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<EntranceScript> es;

  void OnTriggerEnter(Collider& other) override;

 private:
  bool counted = false;  // each exit counts once, however often the player walks into it
};

}  // namespace zudav
