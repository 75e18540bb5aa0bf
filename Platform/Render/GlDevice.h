#pragma once
// The OpenGL 3.3 core device: draws frames into the current context (the window's). Meshes and
// textures are uploaded on first use and kept while their assets live; a camera with image
// effects draws into an offscreen image that the passes then carry to the screen.
#include "Platform/Render/Gl.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Render/Frame.h"
#include "Platform/Render/GlProgram.h"

namespace zudav {

class GlDevice : public GraphicsDevice {
 public:
  // Needs a current OpenGL 3.3 core context; `present` shows a drawn frame (the window's swap). A
  // frame is shown when the next one is drawn, or by PresentPending.
  explicit GlDevice(std::function<void()> present = {});
  ~GlDevice() override;

  void Draw(const Frame& frame) override;
  void PresentPending();
  // What the last frame left on the screen (before it was presented), RGBA, the top row first.
  std::vector<uint8_t> ReadPixels(int width, int height) const;
  // Keeps the next frame's pixels before it is presented, for a screenshot.
  void CaptureNextFrame() { captureNext_ = true; }
  struct Capture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
  };
  const Capture& captured() const { return captured_; }

 private:
  struct GpuMesh {
    std::weak_ptr<Mesh> owner;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
  };
  struct GpuTexture {
    std::weak_ptr<Texture> owner;
    GLuint id = 0;
  };
  struct Image {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
  };
  struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
  };

  // `graded`: the variant that grades what it writes (see ColorGrading). `constants`: macros of
  // those names and values, one program per set of values.
  GlProgram* Program(const std::string& vertexFile, const std::string& fragmentFile, bool graded = false,
                     const std::map<std::string, int>& constants = {});
  GlProgram* SurfaceProgram(const std::string& shader, bool graded);
  // A pass's integer parameters are constants of its program: a software rasteriser pays more for
  // a loop whose length it reads at run time than for what the loop does.
  GlProgram* PassProgram(const ImageOp& op);
  // `size`: of the image written, for the vignette.
  void SetGrading(GlProgram& program, const std::optional<ColorGrading>& grading, Vector2 size) const;
  const GpuMesh& Upload(const std::shared_ptr<Mesh>& mesh);
  GLuint TextureOf(const std::shared_ptr<Texture>& texture);
  GLuint FontTexture(const FontAtlas& font);
  Image& ImageOf(int id, int width, int height);
  Image& Fit(Image& image, int width, int height);  // (re)made at this size
  void Collect();

  void DrawCamera(const CameraFrame& camera, int width, int height);
  void DrawSky(const CameraFrame& camera);
  void DrawMeshes(const CameraFrame& camera);
  void DrawSprites(const CameraFrame& camera);
  void DrawPasses(const CameraFrame& camera, bool offscreen, int width, int height);
  void DrawUi(const Frame& frame);
  // `vertices`: of FullScreen.vert's triangle (3) or of Ring.vert.
  // `sampler` 0: the image's own nearest sampling.
  void DrawFullScreen(GlProgram& program, GLuint sourceTexture, GLsizei vertices, GLuint sampler = 0);
  // Streams quads and draws them in runs that share a texture and a way of drawing: opaque ones
  // write depth and skip blending, faded ones (and the UI) blend and leave the depth alone.
  struct QuadRun {
    size_t first, count;
    GLuint texture;
    bool opaque;
    bool glyphs;
  };
  void DrawQuads(const std::vector<QuadVertex>& vertices, const std::vector<QuadRun>& runs, GlProgram& program);

  std::unordered_map<std::string, std::unique_ptr<GlProgram>> programs_;
  std::unordered_map<std::string, GlProgram*> surfacePrograms_;  // by material shader name and variant
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<const Texture*, GpuTexture> textures_;
  std::vector<Image> images_;
  Image scaledDown_;  // the screen's picture, scaled down for a pass that reads it
  GLuint white_ = 0;
  GLuint font_ = 0;
  uint64_t fontRevision_ = ~uint64_t(0);
  GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
  size_t quadCapacity_ = 0;
  GLuint emptyVao_ = 0;
  GLuint worldSampler_ = 0, uiSampler_ = 0;
  uint64_t frames_ = 0;
  Vector2 screen_{1};
  std::function<void()> present_;
  bool captureNext_ = false;
  bool pending_ = false;
  Capture captured_;
  std::vector<QuadVertex> quadScratch_;
  std::vector<QuadRun> runScratch_;
};

}  // namespace zudav
