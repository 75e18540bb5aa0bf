/*
 * Turns anchors, pivot, size and scale into screen rectangles. FrameOf climbs to the root canvas,
 * or to the top of the tree, and FrameWithin then applies one level at a time on the way back
 * down. A frame carries the pixel rectangle, the size in canvas units and the pixels per unit that
 * the next level needs. Nothing is stored between calls, so asking for a deep object repeats the
 * whole climb.
 */
#include "Platform/UI/RectTransform.h"

#include "Platform/Core/Screen.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Canvas.h"

namespace zudav {

Vector2 RectTransform::anchoredPosition() const { return Vector2(transform().localPosition()); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Keeps the depth, as only x and y belong to the anchored position.
  transform().SetLocalPosition(Vector3(position, transform().localPosition().z));
}

Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::SetLocalScale(Vector3 scale) { transform().SetLocalScale(scale); }

namespace {

RectFrame ScreenFrame(float unit) {
  const Vector2 screen(Screen::width, Screen::height);
  // At 2 pixels per unit a 1600x1200 screen is 800x600 units, the size children are laid out
  // against.
  return {Rect{Vector2(0), screen}, screen / unit, Vector2(unit)};
}

}  // namespace

RectFrame FrameOf(const SceneObject& object) {
  // A root canvas fills the screen and ends the climb, so a RectTransform on its own object has no
  // effect on its frame.
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return ScreenFrame(canvas->scaleFactor());
  const Transform* parent = object.transform().parent();
  return FrameWithin(object, parent ? FrameOf(parent->gameObject()) : ScreenFrame(1));
}

RectFrame FrameWithin(const SceneObject& object, const RectFrame& outer) {
  const RectTransform* r = object.GetComponent<RectTransform>();
  if (!r) return outer;  // a plain object passes its parent's rectangle on
  const Vector2 scale(r->localScale());
  // Anchors from 0 to 1 in a parent 800 wide with a `sizeDelta` of -20 give 780; with equal
  // anchors `sizeDelta` is the size itself.
  const Vector2 size = (r->anchorMax - r->anchorMin) * outer.size + r->sizeDelta;
  const Vector2 pixels = size * outer.unit * scale;
  const Vector2 reference = outer.rect.min + outer.rect.size * glm::mix(r->anchorMin, r->anchorMax, r->pivot);
  // The offset is in the parent's units, without this object's scale, so scaling grows or shrinks
  // the rectangle around a pivot that stays put.
  const Vector2 pivotAt = reference + r->anchoredPosition() * outer.unit;
  // `size` leaves the object's own scale out while the unit takes it in, so children lay out in
  // unscaled units and are scaled once.
  return {Rect{pivotAt - r->pivot * pixels, pixels}, size, outer.unit * scale};
}

Rect ScreenRectOf(const SceneObject& object) { return FrameOf(object).rect; }
Vector2 RectTransform::size() const { return FrameOf(gameObject()).size; }

ZUDAV_REGISTER(RectTransform) {
  Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("size", &RectTransform::sizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("localScale", &RectTransform::localScale, &RectTransform::SetLocalScale);
}

}  // namespace zudav
