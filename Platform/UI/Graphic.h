#pragma once
// Something a canvas draws over the rectangle of its object (see RectTransform): a colour, and
// whether the pointer can hit it. A bare Graphic draws nothing and serves as an invisible hit area.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/UI/Rect.h"

namespace zudav {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  // Set by the Selectable that shows its state through this graphic (normal, pressed …).
  Color stateTint{1, 1, 1, 1};

  Color drawColor() const { return color * stateTint; }
  RectTransform* rectTransform() const;
  Rect screenRect() const;
  // The root canvas above it (its own object included), or none.
  Canvas* canvas() const;
};

}  // namespace zudav
