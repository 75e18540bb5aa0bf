#pragma once
// Runs `onClick` when clicked, or submitted while selected, as long as it is interactable.
#include "Platform/Core/EventList.h"
#include "Platform/UI/Selectable.h"

namespace zudav {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  EventList onClick;

  void OnPointerClick(const PointerEventData& pointer) override;
  void OnSubmit() override;
};

}  // namespace zudav
