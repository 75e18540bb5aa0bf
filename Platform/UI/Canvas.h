#pragma once
// A screen overlay that draws the UI elements below it. Canvases draw in ascending `sortingOrder`
// (equal orders in the order they were enabled); inside one, parents before their children and
// siblings in order, so what is drawn last is on top and is what the pointer hits first. A disabled
// canvas shows and hits nothing.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/UI/Rect.h"

namespace zudav {

class Graphic;

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // The canvas scaler's factor on this canvas, 1 without one.
  float scaleFactor() const;
  // True when no parent object has a canvas: this one lays out against the screen.
  bool isRootCanvas() const;
  // The active, enabled graphics below this canvas (its own object included) in drawing order;
  // with `screenRects`, also each one's screen rectangle, at the same index.
  std::vector<Graphic*> GraphicsInDrawOrder(std::vector<Rect>* screenRects = nullptr) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zudav
