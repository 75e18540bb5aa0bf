#pragma once
// A blur out from the centre of the camera's image, on while the chase pulse beats.
#include <memory>

#include "Platform/Render/ImageEffect.h"

namespace zudav {

class ZoomBlurEffect : public ImageEffect {
 public:
  std::shared_ptr<Material> blurMaterial;
  float blurStrength = 0.02f;  // 0 to 0.1
  int samples = 10;            // 2 to 30

  void OnRenderImage(const RenderImage& source, const RenderImage& destination) override;
};

}  // namespace zudav
