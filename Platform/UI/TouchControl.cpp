/*
 * Joins the input's touch layer while enabled, answers its hit tests, and shows the layer's state
 * through its own graphics in LateUpdate. No finger state is kept here: the stick's place is
 * rebuilt from its rest and the current hold.
 */
#include "Platform/UI/TouchControl.h"

#include <array>

#include "Platform/Core/Engine.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {
namespace {

constexpr std::array<std::string_view, 3> kKindNames = {"stick", "look", "button"};
// A held button shows brighter than the rest.
constexpr Color kReleasedTint{0.75f, 0.75f, 0.75f, 1}, kPressedTint{1, 1, 1, 1};

TouchControls& Touch() { return Engine::Current().Get<InputSystem>().touch(); }

}  // namespace

void TouchControl::OnEnable() { Touch().Add(*this); }
void TouchControl::OnDisable() { Touch().Remove(*this); }

bool TouchControl::TouchHits(Vector2 pixel) const {
  const RectFrame frame = FrameOf(gameObject());
  // Reach is in canvas units and the touch in pixels: a reach of 10 at 2 pixels per unit adds 20
  // pixels on every side.
  const Vector2 margin = reach * frame.unit;
  return Rect{frame.rect.min - margin, frame.rect.size + 2.0f * margin}.Contains(pixel);
}

float TouchControl::touchRadius() const { return base ? base->screenRect().size.x * 0.5f : 1.0f; }

void TouchControl::LateUpdate() {
  if (pressed) pressed->stateTint = Touch().Held(name) ? kPressedTint : kReleasedTint;
  if (!base || !knob) return;
  // The rest is taken once, before the ring is first moved. Going back to it before measuring
  // keeps the last offset out of the ring's centre, and also returns the stick when no finger
  // holds it.
  if (!baseRest_) baseRest_ = base->anchoredPosition();
  base->SetAnchoredPosition(*baseRest_);
  knob->SetAnchoredPosition(Vector2(0));
  const auto hold = Touch().HoldOf(*this);
  if (!hold) return;
  // The ring is as wide in its own units as on screen in pixels.
  const Rect ring = base->screenRect();
  // A ring 200 units wide at scale 1 that covers 400 pixels gives 0.5, so a finger landing 60
  // pixels right of its centre moves it 30 units. The lower bound of 1 avoids dividing by zero.
  const float unitsPerPixel = base->size().x * base->localScale().x / std::max(ring.size.x, 1.0f);
  base->SetAnchoredPosition(*baseRest_ + (hold->origin - ring.center()) * unitsPerPixel);
  knob->SetAnchoredPosition(hold->deflection * (base->size().x * 0.5f));
}

void Codec<TouchKind>::Read(TouchKind& out, const Json& j, ReadContext&) {
  out = ReadEnumName<TouchKind>(j, kKindNames, "expected a touch control kind: stick, look or button");
}

Json Codec<TouchKind>::Write(const TouchKind& v) { return std::string(kKindNames[static_cast<size_t>(v)]); }

ZUDAV_REGISTER(TouchControl) {
  Register<TouchControl>("TouchControl")
      .Field("kind", &TouchControl::kind)
      .Field("name", &TouchControl::name)
      .Field("base", &TouchControl::base)
      .Field("knob", &TouchControl::knob)
      .Field("pressed", &TouchControl::pressed)
      .Field("reach", &TouchControl::reach);
}

}  // namespace zudav
