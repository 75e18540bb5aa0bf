/*
 * Hands this screen's dummy button to the UI controller on every enable, and answers a cancel by
 * searching the child objects for a back button to submit.
 */
#include "Scripts/Menus/MenuController.h"

#include "Platform/Core/Time.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Selectable.h"
#include "Scripts/Menus/BackButtonScript.h"
#include "Scripts/Menus/UIController.h"

namespace zudav {

void MenuController::OnEnable() {
  Time::timeScale = 1;
  // Handed over first, so it is already this screen's button when SwitchMenu runs.
  uc->dummyButtonPC = dummyButtonPC;
  uc->SwitchMenu();
}

void MenuController::OnCancel() {
  // Only direct children are searched; the first active one with an interactable button wins, and
  // without one the cancel does nothing.
  for (const Transform* child : transform().children())
    if (child->gameObject().activeSelf() && child->gameObject().GetComponent<BackButtonScript>())
      if (Button* back = child->gameObject().GetComponent<Button>(); back && back->IsInteractable()) {
        back->OnSubmit();
        return;
      }
}

ZUDAV_REGISTER(MenuController) {
  Register<MenuController>("MenuController")
      .Field("uc", &MenuController::uc).Required()
      .Field("dummyButtonPC", &MenuController::dummyButtonPC);
}

}  // namespace zudav
