#include "Scripts/Effects/ZoomBlurEffect.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

void ZoomBlurEffect::OnRenderImage(const RenderImage& source, const RenderImage&) {
  // No blur leaves the image as it is: the image passes on without a pass.
  if (blurStrength <= 0) return;
  const RenderImage half = Graphics::Temporary(source.width / 2, source.height / 2);
  const RenderImage blurred = Graphics::Temporary(half.width, half.height);
  copy_.shader = "Copy";
  Graphics::Blit(source, half, copy_);
  blurMaterial->SetFloat("_BlurStrength", blurStrength);
  blurMaterial->SetInt("_Samples", samples);
  Graphics::Blit(half, blurred, *blurMaterial);
  outskirts_.shader = "Outskirts";
  outskirts_.SetFloat("_Inner", sharpRadius);
  outskirts_.SetFloat("_Outer", blurRadius);
  // Drawn over the source itself, which then passes on.
  Graphics::BlitOver(blurred, source, outskirts_, sharpRadius);
}

ZUDAV_REGISTER(ZoomBlurEffect) {
  Register<ZoomBlurEffect>("ZoomBlurEffect")
      .Inherits<ImageEffect>()
      .Field("blurMaterial", &ZoomBlurEffect::blurMaterial).Required()
      .Field("blurStrength", &ZoomBlurEffect::blurStrength)
      .Field("samples", &ZoomBlurEffect::samples)
      .Field("sharpRadius", &ZoomBlurEffect::sharpRadius)
      .Field("blurRadius", &ZoomBlurEffect::blurRadius);
}

}  // namespace zudav
