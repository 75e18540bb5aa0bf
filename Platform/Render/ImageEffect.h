#pragma once
// A component on a camera that processes the camera's finished image: after the camera has drawn,
// each enabled effect on its object, in the order of its components, is handed the image so far
// (`source`) and an empty image (`destination`) to fill with Graphics::Blit; what it leaves in the
// destination is the next effect's source (an effect that blits nothing passes the image on). This
// runs headless too, where the images are never drawn, so effects behave the same in tests.
#include "Platform/Core/Component.h"
#include "Platform/Render/ColorGrading.h"
#include "Platform/Render/Material.h"

namespace zudav {

// An image of a camera's frame, named for Graphics::Blit.
struct RenderImage {
  int id = 0;
  int width = 0;
  int height = 0;
};

struct Graphics {
  // Draws `source` through `material` into `destination`: one full-screen pass of the material's
  // shader, which reads the source as _MainTex and the material's floats and ints by name. Only
  // meaningful inside OnRenderImage; the material's values are taken as they are at the call.
  static void Blit(const RenderImage& source, const RenderImage& destination, const Material& material);
  // Draws `source` through `material` over `destination`, blended by the shader's alpha, leaving
  // the middle ellipse of radius `keep` (0 at the centre, 1 at the corners, as the vignette) as it
  // is: the shader must write alpha 0 inside it. Only meaningful inside OnRenderImage.
  static void BlitOver(const RenderImage& source, const RenderImage& destination, const Material& material, float keep);
  // An image of this size for the effect's own use this frame (a blur at half resolution, say).
  // Blitting the camera's image into a smaller one scales it down first. Only meaningful inside
  // OnRenderImage.
  static RenderImage Temporary(int width, int height);
  // Draws `source` graded into `destination`. Where the pass that wrote the source (or, for the
  // camera's own image, its surfaces) can grade as it writes, it does so instead and the graded
  // source passes on: one full-screen pass fewer. Only meaningful inside OnRenderImage.
  static void Grade(const RenderImage& source, const RenderImage& destination, const ColorGrading& grading);
};

class ImageEffect : public Component {
 public:
  virtual void OnRenderImage(const RenderImage& source, const RenderImage& destination) = 0;
};

}  // namespace zudav
