/*
 * Works out which graphics a canvas shows, in what order and where, and the size of its units.
 * GraphicsInDrawOrder walks the object tree depth first through CollectGraphics, taking an
 * object's own graphics before its children's, so later entries lie on top. OnEnable appends the
 * canvas to a list held by the engine's UISystem and OnDisable takes it out again.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>

#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UISystem.h"

namespace zudav {

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->isActiveAndEnabled() ? scaler->scaleFactor() : 1.0f;
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

namespace {
// `frame` is the object's own, kept up only when `rects` are wanted; the object is active.
void CollectGraphics(const SceneObject& object, const RectFrame& frame, std::vector<Graphic*>& out,
                     std::vector<Rect>* rects) {
  // A disabled nested canvas hides its whole subtree. The starting object passes the same test, so
  // a disabled canvas gives an empty list.
  if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->isActiveAndEnabled()) return;
  for (const auto& component : object.components()) {
    auto* g = ComponentAs<Graphic>(component.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    out.push_back(g);
    // Pushed just after its graphic, which keeps both lists index for index; two graphics on one
    // object get equal rectangles.
    if (rects) rects->push_back(frame.rect);
  }
  // An inactive child is passed over before its rectangle is worked out: menus hide whole trees.
  for (Transform* child : object.transform().children()) {
    const SceneObject& o = child->gameObject();
    if (o.activeInHierarchy()) CollectGraphics(o, rects ? FrameWithin(o, frame) : frame, out, rects);
  }
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(std::vector<Rect>* screenRects) const {
  std::vector<Graphic*> out;
  if (screenRects) screenRects->clear();
  if (gameObject().activeInHierarchy())
    CollectGraphics(gameObject(), screenRects ? FrameOf(gameObject()) : RectFrame{}, out, screenRects);
  return out;
}

void Canvas::OnEnable() { Engine::Current().Get<UISystem>().canvases_.push_back(this); }

void Canvas::OnDisable() {
  auto& list = Engine::Current().Get<UISystem>().canvases_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

ZUDAV_REGISTER(Canvas) { Register<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace zudav
