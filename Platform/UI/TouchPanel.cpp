#include "Platform/UI/TouchPanel.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {
namespace {

// How much smaller each try is while the controls do not fit.
constexpr float kStep = 0.05f;

}  // namespace

void TouchPanel::LateUpdate() {
  const InputSystem& input = Engine::Current().Get<InputSystem>();
  const TouchControls& touch = input.touch();
  const bool showing = touch.shown() && input.lockState == CursorLockMode::Locked;
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas) canvas->enabled = showing;
  // Fitted again only when the choice or the screen changes: a held stick's ring has left its rest.
  const Vector3 fittedFor(touch.scale, Screen::width, Screen::height);
  if (fittedFor != fittedFor_) {
    fittedFor_ = fittedFor;
    float scale = touch.scale;
    for (int tries = 1; (Place(scale), scale > kSmallest && !Fits()); ++tries)
      scale = std::max(touch.scale - tries * kStep, kSmallest);
    shown_ = scale;
  }
  // Hidden by its canvas (a keyboard and mouse player's every frame), nothing it holds is drawn.
  if (showing || !canvas)
    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>()) g->color.w = touch.opacity;
}

void TouchPanel::Place(float scale) {
  for (const Ref<RectTransform>& element : scaled)
    if (element) element->SetLocalScale(Vector3(scale, scale, 1));
}

Rect TouchPanel::Footprint(const RectTransform& element) const {
  const Rect r = element.screenRect();
  if (&element != stick.get()) return r;
  // The knob's centre reaches the ring's edge and its own half width, a quarter of the ring's, beyond.
  const Vector2 reach = r.size * 0.25f;
  return Rect{r.min - reach, r.size + 2.0f * reach};
}

bool TouchPanel::Fits() const {
  const Rect screen{Vector2(0), Vector2(Screen::width, Screen::height)};
  std::vector<Rect> taken;
  for (const Ref<RectTransform>& element : keepClear)
    if (element) taken.push_back(element->screenRect());
  for (const Ref<RectTransform>& element : scaled) {
    if (!element) continue;
    const Rect r = Footprint(*element);
    if (!r.Within(screen)) return false;
    for (const Rect& other : taken)
      if (r.Overlaps(other)) return false;
    taken.push_back(r);
  }
  return true;
}

ZUDAV_REGISTER(TouchPanel) {
  Register<TouchPanel>("TouchPanel")
      .Field("scaled", &TouchPanel::scaled)
      .Field("stick", &TouchPanel::stick)
      .Field("keepClear", &TouchPanel::keepClear);
}

}  // namespace zudav
