/*
 * Lists the root canvases from back to front and finds the graphic under a point by walking that
 * list, and each canvas's graphics, in reverse, so the first hit is the one drawn on top.
 */
#include "Platform/UI/UISystem.h"

#include <algorithm>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

namespace zudav {

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) roots.push_back(c);
  // A stable sort leaves canvases of equal sortingOrder in their order in canvases_.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

Graphic* UISystem::Raycast(const Vector2& screenPoint) const {
  const auto canvases = CanvasesInDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<Rect> rects;
    const auto graphics = (*canvas)->GraphicsInDrawOrder(&rects);
    // The rectangles run parallel to the graphics, so one index serves both.
    for (size_t i = graphics.size(); i-- > 0;)
      if (graphics[i]->raycastTarget && rects[i].Contains(screenPoint)) return graphics[i];
  }
  return nullptr;
}

}  // namespace zudav
