#pragma once
// Scales a canvas with the screen: a canvas authored for `referenceResolution` keeps its look at
// any size. The factor blends the width and height ratios geometrically, by `matchWidthOrHeight`
// (0 follows the width, 1 the height, 0.5 both alike): 2^lerp(log2(w/refW), log2(h/refH), match).
// With `expand` it is the smaller ratio instead, so the whole reference rectangle always fits: a
// long phone screen gains width, a tablet's squarer one gains height.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace zudav {

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0.5f;
  bool expand = false;

  // Screen pixels per canvas unit at the current screen size.
  float scaleFactor() const;
};

}  // namespace zudav
