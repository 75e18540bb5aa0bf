#pragma once
// The base of every control: whether it takes input (`interactable`), and the state it shows
// through its target graphic's tint (disabled, pressed, selected, highlighted under the pointer,
// or normal, in that order of precedence), applied each frame in LateUpdate.
#include "Platform/Core/Component.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/Graphic.h"

namespace zudav {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic on its own object unless the scene names another
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable, and active and enabled.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  SelectionState currentSelectionState() const;
  // Makes it the event system's selection.
  void Select();

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnPointerEnter(const PointerEventData&) override { pointerInside_ = true; }
  void OnPointerExit(const PointerEventData&) override { pointerInside_ = false; }
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnPointerUp(const PointerEventData&) override { pointerDown_ = false; }
  void OnSelect() override {}
  void OnDeselect() override {}

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace zudav
