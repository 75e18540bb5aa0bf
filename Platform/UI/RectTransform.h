#pragma once
// The rectangle of a UI element inside its parent's. Anchors are fractions of the parent's
// rectangle; when they meet, `sizeDelta` is the element's size, and when they spread it is what the
// element adds to the span between them. The pivot is the fraction of the element that sits on the
// anchored position, and that position is measured from the point the anchors give for the pivot.
// Sizes and positions are in canvas units (pixels over the canvas scaler's factor).
//
// The anchored position is the object's Transform local x and y, and the scale its local scale,
// so code that moves a UI element's local position moves it on screen as one would expect (for an
// element whose anchors meet at its parent's pivot, the local position in the usual sense).
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/UI/Rect.h"

namespace zudav {

class SceneObject;

// The screen rectangle of any object under a canvas: its RectTransform's, or, for an object
// without one, its parent's (a root canvas covers the screen).
Rect ScreenRectOf(const SceneObject& object);

// A rectangle on screen, its size in canvas units before its own scale, and how many pixels one
// canvas unit of its children covers.
struct RectFrame {
  Rect rect;
  Vector2 size;
  Vector2 unit{1};
};
RectFrame FrameOf(const SceneObject& object);
// The frame of an object that is not a root canvas, from its parent's: for laying out a whole tree
// from the top without going up through the parents for each element.
RectFrame FrameWithin(const SceneObject& object, const RectFrame& parent);

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};  // "size" in scene files

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector3 localScale() const;
  void SetLocalScale(Vector3 scale);

  // Where the element lies on screen, through every parent rectangle and the root canvas's scale.
  Rect screenRect() const { return ScreenRectOf(gameObject()); }
  // Its size in canvas units, before its own scale.
  Vector2 size() const;
};

}  // namespace zudav
