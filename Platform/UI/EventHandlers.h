#pragma once
// What the event system tells UI components. A component that wants an event also derives from
// its handler (after Component, which must stay the first base):
//   class Hover : public Component, public IPointerEnterHandler { void OnPointerEnter(const PointerEventData&) override; };
// Pointer events go to the nearest object, from the one under the pointer up through its parents,
// that has a handler for them; enter and exit go to every object of that line that the pointer
// came into or left. All of an object's active and enabled handlers are told.
#include "Platform/Core/Math.h"

namespace zudav {

struct PointerEventData {
  Vector2 position{0};  // pixels from the bottom-left corner
  int button = 0;       // 0 left
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& pointer) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& pointer) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};
// Pressed and released over the same object.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};
// Each frame the button stays down after a press on the object.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& pointer) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Return, Enter or Space while the object is selected.
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};
// Escape, or a gamepad's B button, while the object or one of its children is selected.
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel() = 0;
};
// A move by the arrow keys, a gamepad's d-pad or left stick while the object is selected
// (`direction` is one of the four unit directions, y up); true when the object used it, as a
// slider does sideways, so the selection stays.
class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual bool OnMove(Vector2 direction) = 0;
};
// Every frame while the object is selected.
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

}  // namespace zudav
