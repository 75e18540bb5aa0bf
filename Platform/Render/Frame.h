#pragma once
// What one presented frame draws, as the renderer hands it to a graphics device: per camera the
// solid meshes, the sprites in drawing order and the image passes, then the UI on top. Everything
// it points at lives at least until the device has drawn it.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Render/Camera.h"
#include "Platform/Render/ColorGrading.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"

namespace zudav {

struct MeshDraw {
  std::shared_ptr<Mesh> mesh;
  Matrix4 model{1};
  const Material* material = nullptr;  // null: plain white
};

struct SpriteDraw {
  std::shared_ptr<Texture> texture;
  std::array<Vector3, 4> corners;  // bottom left, top left, top right, bottom right
  Vector4 uv{0, 0, 1, 1};          // u, v of the bottom-left corner, then of the top right (v up)
  Color color{1};
};

// One pass: image `source` through `material` into image `destination` (0 is the camera's own
// image; passes number theirs from 1) of `width` x `height`, graded as it is written when `grading`
// is set. With `over`, blended over the destination (by the shader's alpha) and drawn only outside
// the middle ellipse of that radius (0 at the centre, 1 at the corners); else the whole image.
struct ImageOp {
  int source = 0;
  int destination = 0;
  int width = 0, height = 0;
  Material material;
  std::optional<ColorGrading> grading;
  std::optional<float> over;
};

struct CameraFrame {
  Matrix4 view{1};
  Matrix4 projection{1};
  Vector3 position{0};
  CameraClear clear = CameraClear::Skybox;
  Color background{0, 0, 0, 1};
  const Material* skybox = nullptr;
  Color ambient{1};
  bool fog = false;
  Color fogColor{0};
  float fogDensity = 0;
  std::vector<MeshDraw> meshes;
  std::vector<SpriteDraw> sprites;
  std::vector<ImageOp> imageOps;
  std::optional<ColorGrading> grading;  // of image 0: the surfaces and the sky draw graded
  bool skyHidden = false;  // the static geometry covers the whole view
  int output = 0;  // the image that goes to the screen
};

// A textured quad of the UI in pixels from the bottom-left corner of the screen.
struct UiQuad {
  std::shared_ptr<Texture> texture;  // null: plain colour, or glyphs when `glyphs` is set
  bool glyphs = false;               // samples the font atlas (coverage in its one channel)
  std::array<Vector2, 4> corners;    // bottom left, top left, top right, bottom right
  Vector4 uv{0, 0, 1, 1};
  Color color{1};
};

class FontAtlas;

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<CameraFrame> cameras;  // in drawing order
  std::vector<UiQuad> ui;            // in drawing order
  const FontAtlas* font = nullptr;
  void Clear() {
    cameras.clear();
    ui.clear();
  }
};

// Draws frames. The window's OpenGL device is one; without a device (headless) the renderer only
// computes visibility and runs the image effects.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  virtual void Draw(const Frame& frame) = 0;
};

}  // namespace zudav
