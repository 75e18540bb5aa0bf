#include "Platform/UI/UISystem.h"

#include <algorithm>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

namespace zudav {

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

Graphic* UISystem::Raycast(const Vector2& screenPoint) const {
  const auto canvases = CanvasesInDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const auto graphics = (*canvas)->GraphicsInDrawOrder();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->raycastTarget && (*g)->screenRect().Contains(screenPoint)) return *g;
  }
  return nullptr;
}

}  // namespace zudav
