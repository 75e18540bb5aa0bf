#pragma once
// A blur out from the centre of the camera's image, on while the chase pulse beats. It is worked
// out at half resolution and laid over the outskirts of the view only: the middle stays sharp, and
// the blur fades in smoothly from `sharpRadius` to `blurRadius` (0 at the centre, 1 at the
// corners), where a blur along the lines from the centre, being longest at the edges, shows most.
#include <memory>

#include "Platform/Render/ImageEffect.h"

namespace zudav {

class ZoomBlurEffect : public ImageEffect {
 public:
  std::shared_ptr<Material> blurMaterial;
  float blurStrength = 0.02f;  // 0 to 0.1
  int samples = 10;            // 2 to 30
  float sharpRadius = 0.45f;
  float blurRadius = 0.8f;

  void OnRenderImage(const RenderImage& source, const RenderImage& destination) override;

 private:
  Material copy_, outskirts_;
};

}  // namespace zudav
