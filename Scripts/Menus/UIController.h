#pragma once
// The UI controller of a menu canvas: frees the cursor when asked to, and while its control is on
// keeps the selection on a dummy button, so a clicked button is selected for one frame at most.
// While the player moves the selection with keys or a gamepad, the selection is left where it is.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class CursorControllerScript;
class Selectable;

class UIController : public Component {
 public:
  Ref<CursorControllerScript> cc;
  bool unlockOnStart = false;
  bool uiControlEnabled = false;
  Ref<Selectable> dummyButtonPC;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void SwitchMenu();
  void EnableControl();
  void DisableControl();

 private:
  void SelectDummy();
  void ApplySelectionRule();
};

}  // namespace zudav
