#pragma once
#include "Platform/Core/Math.h"

namespace zudav {

// An axis-aligned rectangle; on screen in pixels from the bottom-left corner.
struct Rect {
  Vector2 min{0};
  Vector2 size{0};

  Vector2 max() const { return min + size; }
  Vector2 center() const { return min + size * 0.5f; }
  bool Contains(const Vector2& p) const { return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace zudav
