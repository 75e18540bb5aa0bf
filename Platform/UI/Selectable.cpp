/*
 * Works out a control's state on demand from two pointer flags, its interactability and the event
 * system's selection, and stores no state of its own. The pointer handlers only change the flags
 * and the selection. LateUpdate then writes the matching colour to the target graphic, so a
 * selection or setting changed elsewhere shows without any notification.
 */
#include "Platform/UI/Selectable.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/EventSystem.h"

namespace zudav {

SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  const EventSystem* events = EventSystem::current();
  if (events && events->currentSelectedGameObject() == &gameObject()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

// The graphic can still be null afterwards, and LateUpdate then does nothing. A derived class that
// overrides Awake has to call this one, or the default is never looked up.
void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Without this, a control disabled while held or hovered could show as pressed or highlighted when
// it is enabled again.
void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
}

// A press that arrives while the control is not interactable leaves no flag behind, so it doesn't
// turn into a pressed state if the control becomes interactable during the hold.
void Selectable::OnPointerDown(const PointerEventData& pointer) {
  if (pointer.button != 0 || !IsInteractable()) return;
  pointerDown_ = true;
  Select();
}

void Selectable::LateUpdate() {
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  switch (currentSelectionState()) {
    case SelectionState::Normal: graphic->stateTint = normalColor; break;
    case SelectionState::Highlighted: graphic->stateTint = highlightedColor; break;
    case SelectionState::Pressed: graphic->stateTint = pressedColor; break;
    case SelectionState::Selected: graphic->stateTint = selectedColor; break;
    case SelectionState::Disabled: graphic->stateTint = disabledColor; break;
  }
}

ZUDAV_REGISTER(Selectable) {
  Register<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("selectedColor", &Selectable::selectedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Operation("Select", &Selectable::Select);
}

}  // namespace zudav
