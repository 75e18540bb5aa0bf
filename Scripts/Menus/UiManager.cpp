/*
 * Applies the two stored layout options once, at start: first the scaler's reference resolution,
 * then the raised elements. The raise is worked out in screen pixels and converted for each
 * element by its own canvas's scale. Values outside the known ones leave the scene's layout as it
 * is.
 */
#include "Scripts/Menus/UiManager.h"

#include "Platform/Core/Screen.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {

namespace {

// Screen pixels per unit of anchored position: the scale of the outermost canvas above the element.
float PixelsPerUnit(const RectTransform& element) {
  float scale = 1;
  // The walk goes on to the top, so the last root canvas met, the outermost, decides. With none
  // above the element the scale stays 1.
  for (const Transform* t = &element.transform(); t; t = t->parent())
    if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
      scale = canvas->scaleFactor();
  return scale;
}

}  // namespace

void UiManager::Start() {
  const int32_t size = Prefs::GetInt("UiSize");
  const int32_t height = Prefs::GetInt("UiHeight");
  switch (size) {
    case 1: normScaler->referenceResolution = {640, 480}; break;
    case 2: normScaler->referenceResolution = {800, 600}; break;
    case 3: normScaler->referenceResolution = {900, 720}; break;
    case 4: normScaler->referenceResolution = {1024, 720}; break;
    default: break;  // automatic: the scene's own resolution
  }
  // On a screen 1080 pixels high, option 1 raises by 135 pixels and option 2 by 270.
  const int raise = height == 2 ? Screen::height / 4 : height == 1 ? Screen::height / 8 : 0;
  if (raise == 0) return;
  const auto lift = [](const std::vector<Ref<RectTransform>>& elements, float pixels) {
    // At a canvas scale of 2, a raise of 270 pixels adds 135 units to the anchored position.
    for (const Ref<RectTransform>& element : elements)
      element->SetAnchoredPosition(element->anchoredPosition() + Vector2(0, pixels / PixelsPerUnit(*element)));
  };
  lift(transforms, static_cast<float>(raise));
  lift(halfRaised, raise * 0.5f);
}

ZUDAV_REGISTER(UiManager) {
  Register<UiManager>("UiManager")
      .Field("normScaler", &UiManager::normScaler).Required()
      .Field("transforms", &UiManager::transforms)
      .Field("halfRaised", &UiManager::halfRaised);
}

}  // namespace zudav
