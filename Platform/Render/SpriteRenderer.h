#pragma once
// Draws a sprite as a quad in the object's XY plane, from both sides (unmirrored when looked at
// along the object's forward). Texels of little opacity are cut out; the colour tints it and its
// alpha fades it. Sprites draw after the solid geometry in order of sorting layer, then sorting
// order, then from far to near.
#include <array>
#include <memory>

#include "Platform/Picture/Sprite.h"
#include "Platform/Render/Renderer.h"

namespace zudav {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  Bounds worldBounds() const override;
  // The quad's corners in world space: bottom left, top left, top right, bottom right (before flips).
  std::array<Vector3, 4> worldCorners() const;
};

}  // namespace zudav
