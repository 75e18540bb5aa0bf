#pragma once
// A sprite on a canvas, stretched over its rectangle and tinted by its colour. `fillAmount` shows
// only that fraction of it, from the left edge (a bar that fills up).
#include <memory>

#include "Platform/Picture/Sprite.h"
#include "Platform/UI/Graphic.h"

namespace zudav {

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;  // none: a plain rectangle of its colour
  float fillAmount = 1;
};

}  // namespace zudav
