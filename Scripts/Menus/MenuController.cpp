#include "Scripts/Menus/MenuController.h"

#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Selectable.h"
#include "Scripts/Menus/UIController.h"

namespace zudav {

void MenuController::OnEnable() {
  Time::timeScale = 1;
  uc->dummyButtonPC = dummyButtonPC;
  uc->SwitchMenu();
}

ZUDAV_REGISTER(MenuController) {
  Register<MenuController>("MenuController")
      .Field("uc", &MenuController::uc).Required()
      .Field("dummyButtonPC", &MenuController::dummyButtonPC);
}

}  // namespace zudav
