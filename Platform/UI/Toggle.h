#pragma once
// An on/off control: a click or submit flips it; each change runs `onValueChanged` with the new
// value (true or false) and shows or hides `graphic`, the check mark.
#include <string>

#include "Platform/Core/EventList.h"
#include "Platform/UI/Selectable.h"

namespace zudav {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  EventList onValueChanged;
  Ref<Graphic> graphic;
  // Toggles of one group under the same parent are a choice of one: turning one on turns the
  // others off, and a click on the one that is on leaves it on. Empty: no group.
  std::string group;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Awake() override;
  void OnPointerClick(const PointerEventData& pointer) override;
  void OnSubmit() override;

 private:
  void ShowCheckMark();
  void Flip();
  void TurnOffTheRestOfTheGroup();
  bool isOn_ = true;
};

}  // namespace zudav
