/*
 * Computes a canvas's scale from the current screen size on each call and stores nothing, so a
 * resize shows at the next call.
 */
#include "Platform/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Screen.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

float CanvasScaler::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0) return 1;
  if (expand) return std::min(Screen::width / referenceResolution.x, Screen::height / referenceResolution.y);
  const float byWidth = std::log2(Screen::width / referenceResolution.x);
  const float byHeight = std::log2(Screen::height / referenceResolution.y);
  // For a 1600x600 screen and an 800x600 reference the logarithms are 1 and 0; a match of 0.5
  // gives 2^0.5, about 1.41.
  return std::exp2(math::Lerp(byWidth, byHeight, matchWidthOrHeight));
}

ZUDAV_REGISTER(CanvasScaler) {
  Register<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("expand", &CanvasScaler::expand);
}

}  // namespace zudav
