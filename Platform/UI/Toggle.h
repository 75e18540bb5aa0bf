#pragma once
// An on/off control: a click or submit flips it; each change runs `onValueChanged` with the new
// value (true or false) and shows or hides `graphic`, the check mark.
#include "Platform/Core/EventList.h"
#include "Platform/UI/Selectable.h"

namespace zudav {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  EventList onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Awake() override;
  void OnPointerClick(const PointerEventData& pointer) override;
  void OnSubmit() override;

 private:
  void ShowCheckMark();
  bool isOn_ = true;
};

}  // namespace zudav
