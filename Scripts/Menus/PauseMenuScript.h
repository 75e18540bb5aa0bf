#pragma once
// On the pause menu: while it is shown the cursor stays free, whatever locks it in between.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class GameControllerScript;

class PauseMenuScript : public Component {
 public:
  Ref<GameControllerScript> gc;

  void Update() override;
};

}  // namespace zudav
