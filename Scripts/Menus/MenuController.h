#pragma once
// On a menu screen: showing the screen restarts time and hands the canvas's UI controller this
// screen's dummy button. Cancelling (Escape, a gamepad's B) presses the screen's back button.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/EventHandlers.h"

namespace zudav {

class Selectable;
class UIController;

class MenuController : public Component, public ICancelHandler {
 public:
  Ref<UIController> uc;
  Ref<Selectable> dummyButtonPC;

  void OnEnable() override;
  void OnCancel() override;
};

}  // namespace zudav
