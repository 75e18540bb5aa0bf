#pragma once
// The renderer's state for one engine: the enabled cameras and renderers, the scene's render
// settings, the static batches, and the graphics device (none headless). In the Present phase it
// computes every renderer's visibility, runs the cameras' image effects and, with a device, hands
// it the frame to draw, the UI over the cameras' images.
#include <memory>
#include <vector>

#include "Platform/Core/Subsystem.h"
#include "Platform/Render/Frame.h"
#include "Platform/Render/Frustum.h"
#include "Platform/Render/OcclusionBuffer.h"
#include "Platform/Render/ImageEffect.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Render/StaticBatches.h"
#include "Platform/Render/UiPainter.h"

namespace zudav {

class Camera;
class Renderer;
class MeshRenderer;
class SpriteRenderer;

class RenderWorld : public Subsystem {
 public:
  RenderWorld();
  ~RenderWorld() override;

  RenderSettings settings;

  void UseDevice(std::unique_ptr<GraphicsDevice> device) { device_ = std::move(device); }
  GraphicsDevice* device() const { return device_.get(); }
  // Enabled cameras on active objects, in the order they were enabled.
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const StaticBatches& staticBatches() const { return batches_; }

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Blit(const RenderImage& source, const RenderImage& destination, const Material& material);
  void BlitOver(const RenderImage& source, const RenderImage& destination, const Material& material, float keep);
  RenderImage Temporary(int width, int height);
  void Grade(const RenderImage& source, const RenderImage& destination, const ColorGrading& grading);

  void Present() override;
  void SceneActivated(Scene& scene) override;

 private:
  void Cull(const Camera& camera, const Matrix4& viewProjection, CameraFrame* out);
  void RunImageEffects(Camera& camera, CameraFrame* out);
  bool InEffect(const char* call) const;

  std::unique_ptr<GraphicsDevice> device_;
  UiPainter ui_;
  std::vector<Camera*> cameras_;
  // Each renderer knows its slot, so that leaving is swift even in a school of thousands.
  std::vector<MeshRenderer*> meshes_;
  std::vector<SpriteRenderer*> sprites_;
  StaticBatches batches_;
  OcclusionBuffer occlusion_;
  Frame frame_;
  // While a camera's image effects run: where their blits go.
  struct EffectChain {
    CameraFrame* frame = nullptr;  // null headless
    RenderImage destination;
    bool written = false;
  };
  EffectChain* chain_ = nullptr;
  int nextImage_ = 1;  // the next image a camera's effects are handed
};

}  // namespace zudav
