/*
 * Invokes `onClick` for a left click or a submit, and either way only after checking that the
 * button is interactable.
 */
#include "Platform/UI/Button.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

void Button::OnPointerClick(const PointerEventData& pointer) {
  if (pointer.button == 0 && IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
  if (IsInteractable()) onClick.Invoke();
}

ZUDAV_REGISTER(Button) { Register<Button>("Button").Inherits<Selectable>().Field("onClick", &Button::onClick); }

}  // namespace zudav
