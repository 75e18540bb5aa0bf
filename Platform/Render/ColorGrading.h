#pragma once
// A colour grading that the device applies as it writes a picture, in the same shader: exposure,
// then contrast about mid grey, then saturation, then a tint, then a darkening towards the corners
// (vignette 0 none, 1 strong).
#include "Platform/Core/Math.h"

namespace zudav {

struct ColorGrading {
  float exposure = 1;
  float contrast = 1;
  float saturation = 1;
  Color tint{1};
  float vignette = 0;
};

}  // namespace zudav
