/*
 * Works out the world-space quad of a sprite from its pixel rectangle, pivot and the object's
 * transform; the bounds used for culling come from the same corners.
 */
#include "Platform/Render/SpriteRenderer.h"

#include "Platform/Core/Transform.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

std::array<Vector3, 4> SpriteRenderer::worldCorners() const {
  const Matrix4& m = transform().localToWorldMatrix();
  // Without a sprite the quad shrinks to the object's position.
  if (!sprite) {
    const Vector3 p(m[3]);
    return {p, p, p, p};
  }
  // A 64 by 32 rect at 32 pixels per unit is 2 by 1 units; with pivot (0.5, 0.5) it runs from (-1,
  // -0.5) to (1, 0.5).
  const Vector2 size = Vector2(sprite->rect.z, sprite->rect.w) / sprite->pixelsPerUnit;
  const Vector2 low = -sprite->pivot * size;
  const Vector2 high = low + size;
  auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
  return {at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)};
}

Bounds SpriteRenderer::worldBounds() const {
  const auto corners = worldCorners();
  // Starts from a corner, not from zero, so the box does not take in the world origin.
  Bounds b{corners[0], corners[0]};
  for (const Vector3& c : corners) {
    b.min = glm::min(b.min, c);
    b.max = glm::max(b.max, c);
  }
  return b;
}

ZUDAV_REGISTER(SpriteRenderer) {
  Register<SpriteRenderer>("SpriteRenderer")
      .Inherits<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("sortingLayer", &SpriteRenderer::sortingLayer)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace zudav
