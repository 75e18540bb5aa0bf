#pragma once
// On a menu screen: showing the screen restarts time and hands the canvas's UI controller this
// screen's dummy button.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Selectable;
class UIController;

class MenuController : public Component {
 public:
  Ref<UIController> uc;
  Ref<Selectable> dummyButtonPC;

  void OnEnable() override;
};

}  // namespace zudav
