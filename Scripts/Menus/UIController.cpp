#include "Scripts/Menus/UIController.h"

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Selectable.h"
#include "Scripts/Player/CursorControllerScript.h"

namespace zudav {

void UIController::Start() {
  if (unlockOnStart) cc->UnlockCursor();
}

void UIController::OnEnable() { SwitchMenu(); }

void UIController::Update() { ApplySelectionRule(); }

void UIController::SwitchMenu() {
  SelectDummy();
  ApplySelectionRule();
}

void UIController::EnableControl() { uiControlEnabled = true; }

void UIController::DisableControl() { uiControlEnabled = false; }

void UIController::SelectDummy() {
  // A scene without an event system has no selection to keep.
  if (EventSystem* events = EventSystem::current())
    events->SetSelectedGameObject(dummyButtonPC ? &dummyButtonPC->gameObject() : nullptr);
}

void UIController::ApplySelectionRule() {
  // Without a mouse (keys, a gamepad) the selection is how the player sees where they are.
  const EventSystem* events = EventSystem::current();
  if (uiControlEnabled && !(events && events->navigating())) SelectDummy();
}

ZUDAV_REGISTER(UIController) {
  Register<UIController>("UIController")
      .Field("cc", &UIController::cc).Required()
      .Field("unlockOnStart", &UIController::unlockOnStart)
      .Field("uiControlEnabled", &UIController::uiControlEnabled)
      .Field("dummyButtonPC", &UIController::dummyButtonPC)
      .Operation("SwitchMenu", &UIController::SwitchMenu)
      .Operation("EnableControl", &UIController::EnableControl)
      .Operation("DisableControl", &UIController::DisableControl);
}

}  // namespace zudav
