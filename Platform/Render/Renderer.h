#pragma once
// What draws an object. `isVisible` says whether it lay inside the view of an enabled camera that
// draws its layer when the last frame was presented; it is computed with or without a window.
#include "Platform/Core/Component.h"
#include "Platform/Render/Mesh.h"

namespace zudav {

class Renderer : public Component {
 public:
  bool isVisible() const { return visible_.value; }

  // The world-space box that holds what it draws.
  virtual Bounds worldBounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  NotCopied<bool> visible_;
  NotCopied<size_t> slot_;  // in the render world's list of its kind
};

}  // namespace zudav
