#include "Platform/Render/PostProcessLayer.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

void PostProcessLayer::OnRenderImage(const RenderImage& source, const RenderImage& destination) {
  grading_.SetFloat("_Exposure", exposure);
  grading_.SetFloat("_Contrast", contrast);
  grading_.SetFloat("_Saturation", saturation);
  grading_.SetFloat("_Vignette", vignette);
  grading_.SetColor(tint);
  Graphics::Blit(source, destination, grading_);
}

ZUDAV_REGISTER(PostProcessLayer) {
  Register<PostProcessLayer>("PostProcessLayer")
      .Inherits<ImageEffect>()
      .Field("exposure", &PostProcessLayer::exposure)
      .Field("contrast", &PostProcessLayer::contrast)
      .Field("saturation", &PostProcessLayer::saturation)
      .Field("tint", &PostProcessLayer::tint)
      .Field("vignette", &PostProcessLayer::vignette);
}

}  // namespace zudav
