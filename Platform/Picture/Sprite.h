#pragma once
// A part of a texture drawn as a picture: scenes name a texture path (the whole texture) or a JSON
// file {"texture": path, "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}.
#include <memory>

#include "Platform/Core/Math.h"
#include "Platform/Picture/Texture.h"

namespace zudav {

class Sprite : public Asset {
 public:
  std::shared_ptr<Texture> texture;
  Vector4 rect{0};           // x, y, width, height in pixels of the texture; y counts rows from the top
  Vector2 pivot{0.5f, 0.5f};  // as a fraction of the rectangle, from its bottom-left corner
  float pixelsPerUnit = 100;

  // The rectangle in texture coordinates (v up from the bottom row): u, v of its bottom-left
  // corner, then of its top right.
  Vector4 uvRect() const;

  // The whole texture, pivot in the middle.
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);
};

}  // namespace zudav
