/*
 * Holds an on/off value that clicks and submits change through Flip and SetIsOn. SetIsOn updates
 * the check mark, switches off the rest of the group and only then reports the change, so the
 * events of the toggles turned off run before this one's.
 */
#include "Platform/UI/Toggle.h"

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/NotifiesChanges.h"

namespace zudav {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckMark();
}

void Toggle::SetIsOn(bool on) {
  // Group members that are already off return here and report nothing.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  if (on) TurnOffTheRestOfTheGroup();
  if (NotifiesChanges(*this)) onValueChanged.Invoke(on);
}

void Toggle::TurnOffTheRestOfTheGroup() {
  const Transform* parent = transform().parent();
  if (group.empty() || !parent) return;
  for (const Transform* sibling : parent->children())
    for (Toggle* other : sibling->gameObject().GetComponents<Toggle>())
      if (other != this && other->group == group) other->SetIsOn(false);
}

void Toggle::Flip() {
  // A grouped toggle that is on can't be flipped off, though code may still call SetIsOn(false).
  if (IsInteractable() && !(isOn_ && !group.empty())) SetIsOn(!isOn_);
}

void Toggle::ShowCheckMark() {
  if (Graphic* mark = graphic.get()) mark->enabled = isOn_;
}

void Toggle::Awake() {
  Selectable::Awake();
  // Needed because SetIsOn returns early when the loaded value equals the initial true, and the
  // mark is then not yet updated.
  ShowCheckMark();
}

void Toggle::OnPointerClick(const PointerEventData& pointer) {
  if (pointer.button == 0) Flip();
}

void Toggle::OnSubmit() { Flip(); }

ZUDAV_REGISTER(Toggle) {
  Register<Toggle>("Toggle")
      .Inherits<Selectable>()
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group);
}

}  // namespace zudav
