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
  // Share some area; rectangles that only touch do not.
  bool Overlaps(const Rect& o) const { return min.x < o.max().x && o.min.x < max().x && min.y < o.max().y && o.min.y < max().y; }
  bool Within(const Rect& o) const { return min.x >= o.min.x && min.y >= o.min.y && max().x <= o.max().x && max().y <= o.max().y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace zudav
