/*
 * Grades the camera's image with the layer's five values, which are registered here as fields.
 */
#include "Platform/Render/PostProcessLayer.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

void PostProcessLayer::OnRenderImage(const RenderImage& source, const RenderImage& destination) {
  // The values are passed by position, so their order must match what ColorGrading expects. They
  // are read afresh at each call.
  Graphics::Grade(source, destination, {exposure, contrast, saturation, tint, vignette});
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
