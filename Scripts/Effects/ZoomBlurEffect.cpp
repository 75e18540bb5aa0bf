#include "Scripts/Effects/ZoomBlurEffect.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

void ZoomBlurEffect::OnRenderImage(const RenderImage& source, const RenderImage& destination) {
  blurMaterial->SetFloat("_BlurStrength", blurStrength);
  blurMaterial->SetInt("_Samples", samples);
  // No blur leaves the image as it is: the image passes on without a pass over the whole screen.
  if (blurStrength > 0) Graphics::Blit(source, destination, *blurMaterial);
}

ZUDAV_REGISTER(ZoomBlurEffect) {
  Register<ZoomBlurEffect>("ZoomBlurEffect")
      .Inherits<ImageEffect>()
      .Field("blurMaterial", &ZoomBlurEffect::blurMaterial).Required()
      .Field("blurStrength", &ZoomBlurEffect::blurStrength)
      .Field("samples", &ZoomBlurEffect::samples);
}

}  // namespace zudav
