#pragma once
// The canvas of the on-screen touch controls: shown while the game is played by touch (the touch
// layer's controls show and the cursor is locked), every graphic below it faded by the touch
// layer's opacity. Its `scaled` elements grow with the touch layer's scale about their pivots (a
// group of buttons is one element, so its buttons stay apart at any size); the scale drawn is the
// largest up to the player's choice at which each of them stays on the screen, clear of the others
// and of the `keepClear` rectangles (the texts and marks of the interface under the controls).
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Rect.h"

namespace zudav {

class RectTransform;

class TouchPanel : public Component {
 public:
  std::vector<Ref<RectTransform>> scaled;
  Ref<RectTransform> stick;  // one of `scaled`: a ring whose knob, half as wide, travels its radius past it
  std::vector<Ref<RectTransform>> keepClear;

  // Smaller than this the controls are drawn at it even where they do not fit.
  static constexpr float kSmallest = 0.3f;

  void LateUpdate() override;

  // The scale the controls were last drawn at.
  float shownScale() const { return shown_; }
  // Where an element of `scaled` takes room on the screen: the stick with its knob's travel.
  Rect Footprint(const RectTransform& element) const;

 private:
  void Place(float scale);
  bool Fits() const;

  float shown_ = 1;
  Vector3 fittedFor_{0};  // the player's scale and the screen's size shown_ was fitted for
};

}  // namespace zudav
