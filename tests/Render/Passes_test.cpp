#include "Render/RenderFixture.h"

#include <algorithm>
#include <cmath>

#include "Platform/Render/ImageEffect.h"
#include "Platform/Render/PostProcessLayer.h"

namespace zudav::test {
namespace {

// The zoom blur as the game drives it: the shader's parameters set on its material, one pass.
struct ZoomBlur : ImageEffect {
  std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>();
    m->shader = "ZoomBlur";
    return m;
  }();
  float strength = 0;
  int samples = 10;
  void OnRenderImage(const RenderImage& source, const RenderImage& destination) override {
    material->SetFloat("_BlurStrength", strength);
    material->SetInt("_Samples", samples);
    Graphics::Blit(source, destination, *material);
  }
};

struct DoesNothing : ImageEffect {
  void OnRenderImage(const RenderImage&, const RenderImage&) override {}
};

class PassTest : public RenderTest {
 protected:
  // A white box in the middle of a black view.
  void SetUp() override {
    // The base class attaches the OpenGL device, which has to be in place before a frame is drawn.
    RenderTest::SetUp();
    camera_ = &AddCamera({0, 0, 0, 1});
    // Added last, so the tests below can reach the box as the last object in the scene.
    AddBox({0, 0, 4}, {1, 1, 1, 1});
  }
  Camera* camera_ = nullptr;
};

TEST_F(PassTest, ZoomBlurDrawsTheMiddleOutwards) {
  Draw();
  const std::vector<uint8_t> sharp = pixels_;
  // At the fixture's width of 160 this is 80 + 32 = 112. The point must be black beforehand, or
  // brightness there would prove nothing about the blur.
  const int x = Screen::width / 2 + Screen::width / 5;  // left of it lies the box, towards the centre
  ASSERT_THAT(At(x, Screen::height / 2), IsColor(Rgba(0, 0, 0, 255)));

  auto& blur = camera_->gameObject().AddComponent<ZoomBlur>();
  Draw();
  EXPECT_EQ(pixels_, sharp) << "a strength of 0 leaves the image alone";

  blur.strength = 0.8f;
  Draw();
  // Only a lower bound, as the exact amount depends on how the samples fall.
  EXPECT_GT(At(x, Screen::height / 2).x, 40);
  EXPECT_THAT(AtCentre(), IsColor(Rgba(255, 255, 255, 255)));

  blur.enabled = false;
  Draw();
  EXPECT_EQ(pixels_, sharp);
}

TEST_F(PassTest, ZoomBlurAveragesItsSampleCountOfTaps) {
  // Right of the box, its taps run left into it: the last ones land on white, the first on black.
  const int x = Screen::width / 2 + Screen::width / 5;
  auto& blur = camera_->gameObject().AddComponent<ZoomBlur>();
  blur.strength = 0.8f;
  struct Case {
    int samples;
    int white;  // taps in the box
  };
  for (const Case& c : {Case{2, 1}, Case{3, 1}, Case{5, 2}, Case{1, 1}, Case{40, 10}}) {
    SCOPED_TRACE(c.samples);
    blur.samples = c.samples;
    Draw();
    const int taps = std::clamp(c.samples, 2, 30);
    EXPECT_NEAR(At(x, Screen::height / 2).x, 255.0 * c.white / taps, 1.5);
  }
}

// The effect never writes its destination, so the renderer itself has to carry the image over.
TEST_F(PassTest, AnEffectThatBlitsNothingPassesTheImageOn) {
  Draw();
  const std::vector<uint8_t> plain = pixels_;
  camera_->gameObject().AddComponent<DoesNothing>();
  Draw();
  EXPECT_EQ(pixels_, plain);
}

TEST_F(PassTest, PostProcessingGradesWhileEnabled) {
  world_.scene().objects().back()->GetComponent<MeshRenderer>()->material->color = {1, 0, 0, 1};
  auto& grading = camera_->gameObject().AddComponent<PostProcessLayer>();
  grading.exposure = 1;
  grading.contrast = 1;
  grading.saturation = 0;
  grading.tint = {1, 1, 1, 1};
  grading.vignette = 0;
  Draw();
  // Exposure, contrast, tint and vignette are neutral, which leaves saturation. Red's luminance
  // weight of 0.2126 times 255 is about 54, in all three channels.
  EXPECT_THAT(AtCentre(), IsColor(Rgba(54, 54, 54, 255))) << "red without its colour keeps its luminance";
  grading.enabled = false;
  Draw();
  EXPECT_THAT(AtCentre(), IsColor(Rgba(255, 0, 0, 255)));
}

TEST_F(PassTest, GradingAfterAnotherPassOrAGradingStillGrades) {
  world_.scene().objects().back()->GetComponent<MeshRenderer>()->material->color = {1, 0, 0, 1};
  auto grey = [](PostProcessLayer& g) {
    g.exposure = g.contrast = 1;
    g.saturation = 0;
    g.tint = {1, 1, 1, 1};
    g.vignette = 0;
  };
  SceneObject& eye = camera_->gameObject();
  eye.AddComponent<ZoomBlur>().strength = 0.5f;
  grey(eye.AddComponent<PostProcessLayer>());
  Draw();
  EXPECT_THAT(AtCentre(), IsColor(Rgba(54, 54, 54, 255))) << "graded as the blur writes it";
  eye.GetComponent<ZoomBlur>()->enabled = false;
  // Two gradings are now active with the blur off. Removing the colour from a grey of 54 leaves
  // 54, so the second changes nothing, while a skipped grading would show red.
  grey(eye.AddComponent<PostProcessLayer>());
  Draw();
  EXPECT_THAT(AtCentre(), IsColor(Rgba(54, 54, 54, 255))) << "graded by the surfaces, then in a pass of its own";
}

// Black at half resolution laid over a white view's outskirts: what shows of the white is the
// mask. It must leave the middle untouched, cover every pixel beyond its outer radius (the
// corners too) and rise between without a step.
struct DarkOutskirts : ImageEffect {
  float inner = 0.3f, outer = 0.8f;
  Material copy, mask;
  void OnRenderImage(const RenderImage& source, const RenderImage&) override {
    const RenderImage half = Graphics::Temporary(source.width / 2, source.height / 2);
    copy.shader = "Copy";
    Graphics::Blit(source, half, copy);
    Graphics::Grade(half, half, {0, 1, 1, Color(1), 0});  // black, as the copy is written
    mask.shader = "Outskirts";
    mask.SetFloat("_Inner", inner);
    mask.SetFloat("_Outer", outer);
    Graphics::BlitOver(half, source, mask, inner);
  }
};

TEST_F(RenderTest, AMaskOverTheOutskirtsRisesSmoothlyAndLeavesTheMiddleAlone) {
  AddCamera({1, 1, 1, 1});
  auto& effect = world_.scene().objects().back()->AddComponent<DarkOutskirts>();
  Draw();
  const float w = Screen::width, h = Screen::height;
  auto radius = [&](int x, int y) { return std::hypot((x + 0.5f) / w - 0.5f, (y + 0.5f) / h - 0.5f) * 1.41421356f; };
  auto expected = [&](float r) {
    const float t = std::clamp((r - effect.inner) / (effect.outer - effect.inner), 0.0f, 1.0f);
    return 255 * (1 - t * t * (3 - 2 * t));
  };
  int untouched = 0;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x) {
      const float r = radius(x, y);
      const int seen = At(x, y).x;
      if (r < effect.inner) untouched += seen == 255;
      else ASSERT_NEAR(seen, expected(r), 3) << x << ", " << y;
    }
  EXPECT_GT(untouched, 0);
  int inside = 0;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x) inside += radius(x, y) < effect.inner;
  EXPECT_EQ(untouched, inside) << "the middle is the view as drawn";
  // Along the diagonal, one pixel to the next changes by no more than the smooth rise allows.
  const float steepest = 255 * 1.5f / (effect.outer - effect.inner) * 1.41421356f * std::hypot(1 / w, 1 / h);
  for (int x = 1; x < Screen::width / 2; ++x) {
    const int y0 = (x - 1) * Screen::height / Screen::width, y1 = x * Screen::height / Screen::width;
    EXPECT_LE(std::abs(At(x, y1).x - At(x - 1, y0).x), steepest + 3) << x;
  }
}

}  // namespace
}  // namespace zudav::test
