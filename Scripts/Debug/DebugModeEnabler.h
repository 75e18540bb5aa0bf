#pragma once
// The debug panel's owner: Tab opens and closes the panel, freeing the cursor while it is open, and
// the panel's switches for endless sodas and endless stamina live here (InfBsode applies them).
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class GameControllerScript;

class DebugModeEnabler : public Component {
 public:
  Ref<SceneObject> menuPanel;
  Ref<GameControllerScript> gc;  // what the panel's buttons act on
  bool infinityBsode = false;
  bool infinityStamina = false;

  void Start() override;
  void Update() override;
  void ToggleMenu();
};

}  // namespace zudav
