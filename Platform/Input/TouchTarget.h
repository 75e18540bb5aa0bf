#pragma once
// Something on screen that a finger can take hold of: an on-screen stick, a stretch of screen that
// turns the view when dragged, or a button. The UI's touch controls are targets; the touch layer
// asks them where they lie when a finger lands.
#include <string>

#include "Platform/Core/Math.h"

namespace zudav {

enum class TouchKind { Stick, Look, Button };

class TouchTarget {
 public:
  virtual ~TouchTarget() = default;
  virtual TouchKind touchKind() const = 0;
  // What a held button holds: a named button ("Fire1", "Fire2", "Run") and the game's own names.
  virtual const std::string& touchName() const = 0;
  virtual bool TouchHits(Vector2 pixel) const = 0;
  // A stick's deflection is full this many pixels from where its finger landed.
  virtual float touchRadius() const = 0;
};

}  // namespace zudav
