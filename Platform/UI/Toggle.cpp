#include "Platform/UI/Toggle.h"

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/NotifiesChanges.h"

namespace zudav {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckMark();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  if (NotifiesChanges(*this)) onValueChanged.Invoke(on);
}

void Toggle::ShowCheckMark() {
  if (Graphic* mark = graphic.get()) mark->enabled = isOn_;
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowCheckMark();
}

void Toggle::OnPointerClick(const PointerEventData& pointer) {
  if (pointer.button == 0 && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

ZUDAV_REGISTER(Toggle) {
  Register<Toggle>("Toggle")
      .Inherits<Selectable>()
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Field("graphic", &Toggle::graphic);
}

}  // namespace zudav
