#pragma once
// A whole texture on a canvas, stretched over its rectangle and tinted by its colour.
#include <memory>

#include "Platform/Picture/Texture.h"
#include "Platform/UI/Graphic.h"

namespace zudav {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;  // none: a plain rectangle of its colour
};

}  // namespace zudav
