#pragma once
// The camera's own colour grading, applied while enabled: exposure, then contrast about mid grey,
// then saturation, then a tint, then a darkening towards the corners (vignette 0 none, 1 strong).
// The defaults give the cold, dim look of the chase.
#include "Platform/Render/ImageEffect.h"

namespace zudav {

class PostProcessLayer : public ImageEffect {
 public:
  float exposure = 0.95f;
  float contrast = 1.15f;
  float saturation = 0.75f;
  Color tint{0.95f, 0.95f, 1.0f, 1};
  float vignette = 0.45f;

  void OnRenderImage(const RenderImage& source, const RenderImage& destination) override;
};

}  // namespace zudav
