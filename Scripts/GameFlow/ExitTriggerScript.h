#pragma once
// Ends a won game when the player walks in with enough notebooks.
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class GameControllerScript;

class ExitTriggerScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  std::string ResultsScene;
  std::string SecretScene;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zudav
