/*
 * Leads presses, drags and sideways moves into SetValue, which clamps the number, moves the bar's
 * anchors and reports a real change. While a scene is being read SetValue just stores the number,
 * and Awake later clamps and shows it without running the event.
 */
#include "Platform/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/NotifiesChanges.h"

namespace zudav {

// The limits are sorted first because std::clamp is undefined when the low one exceeds the high
// one, so a reversed range works too.
float Slider::Clamped(float v) const {
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  v = std::clamp(v, low, high);
  return wholeNumbers ? static_cast<float>(math::RoundToInt(v)) : v;
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0.0f : math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  ShowValue();
}

// A sideways move counts as handled even when the slider is not interactable; false is returned
// only for a move with no x part. With whole numbers, a range of 0 to 25 steps by 3 (2.5 rounded)
// and one of 0 to 4 by 1.
bool Slider::OnMove(Vector2 direction) {
  if (direction.x == 0) return false;
  const float tenth = (maxValue - minValue) / 10;
  if (IsInteractable()) SetValue(value_ + direction.x * (wholeNumbers ? std::max(1.0f, std::round(tenth)) : tenth));
  return true;
}

void Slider::SetValue(float v) {
  // A scene being read sets the value before its range may be known; Awake clamps it.
  if (!NotifiesChanges(*this)) {
    value_ = v;
    return;
  }
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping, so dragging on past an end doesn't repeat the event.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::Awake() {
  Selectable::Awake();
  SetValueWithoutNotify(value_);
}

void Slider::SetFromPointer(const PointerEventData& pointer) {
  const Rect area = ScreenRectOf(gameObject());
  if (area.size.x <= 0) return;
  const float t = math::Clamp01((pointer.position.x - area.min.x) / area.size.x);
  // A pointer at x 150 over an area starting at 100 and 200 wide gives t = 0.25, which is the
  // value 2 in a range of 0 to 8.
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
  Selectable::OnPointerDown(pointer);
  if (pointer.button == 0 && IsInteractable()) SetFromPointer(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
  if (pointer.button == 0 && IsInteractable()) SetFromPointer(pointer);
}

ZUDAV_REGISTER(Slider) {
  Register<Slider>("Slider")
      .Inherits<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Property("value", &Slider::value, &Slider::SetValue)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect);
}

}  // namespace zudav
