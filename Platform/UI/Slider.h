#pragma once
// A value between `minValue` and `maxValue` (whole numbers only with `wholeNumbers`), set by
// pressing or dragging along the slider from left (minimum) to right (maximum). Each change runs
// `onValueChanged` with the new value and moves `fillRect`'s right anchor and `handleRect`'s
// anchors to the value's fraction, which is how a bar shows it. While selected, a sideways move (the
// arrow keys, a gamepad) steps it by a tenth of its range (at least
// one, a whole number with `wholeNumbers`).
#include "Platform/Core/EventList.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Selectable.h"

namespace zudav {

class Slider : public Selectable, public IDragHandler, public IMoveHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  EventList onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;

  void Awake() override;
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnDrag(const PointerEventData& pointer) override;
  bool OnMove(Vector2 direction) override;

 private:
  float Clamped(float value) const;
  void SetFromPointer(const PointerEventData& pointer);
  void ShowValue();
  float value_ = 0;
};

}  // namespace zudav
