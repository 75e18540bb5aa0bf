/*
 * Finds a graphic's rectangle and root canvas, and registers the fields that the image types
 * inherit.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
Rect Graphic::screenRect() const { return ScreenRectOf(gameObject()); }

Canvas* Graphic::canvas() const {
  // Overwritten at each canvas on the way up, so the outermost one is returned, not the nearest.
  Canvas* root = nullptr;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

// `stateTint` is left out because a Selectable sets it at run time.
ZUDAV_REGISTER(Graphic) {
  Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace zudav
