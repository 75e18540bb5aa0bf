#pragma once
// Runs scene-bound actions when the pointer enters or leaves its element, or the element is
// selected or deselected (so keyboard and gamepad navigation light it up as the mouse does).
#include "Platform/Core/Component.h"
#include "Platform/Core/EventList.h"
#include "Platform/UI/EventHandlers.h"

namespace zudav {

class MouseoverScript : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public ISelectHandler,
                        public IDeselectHandler {
 public:
  EventList mouseOver;
  EventList mouseLeave;

  void OnPointerEnter(const PointerEventData&) override { mouseOver.Invoke(); }
  void OnPointerExit(const PointerEventData&) override { mouseLeave.Invoke(); }
  void OnSelect() override { mouseOver.Invoke(); }
  void OnDeselect() override { mouseLeave.Invoke(); }
};

}  // namespace zudav
