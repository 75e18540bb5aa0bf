/*
 * Draws small scenes with the real renderer and reads single pixels to tell what covers them. Each
 * test adds a camera and boxes, changes one setting, draws, and then samples points where box and
 * background differ in colour. Tests that change a setting halfway draw again before looking,
 * since the pixels belong to the last frame.
 */
#include "Render/RenderFixture.h"

#include <functional>

#include "Platform/Render/RenderSettings.h"

namespace zudav::test {
namespace {

// Blue is the default background of AddCamera, so a blue pixel means that nothing was drawn there.
const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

TEST_F(RenderTest, BoxInFrontOfTheCameraCoversTheCentreOnly) {
  AddCamera();
  AddBox({0, 0, 5}, {1, 0, 0, 1});
  Draw();
  EXPECT_THAT(AtCentre(), IsColor(kRed));
  EXPECT_THAT(At(2, 2), IsColor(kBlue));
  EXPECT_THAT(At(Screen::width - 3, Screen::height - 3), IsColor(kBlue));
}

TEST_F(RenderTest, CullingMaskLeavesOtherLayersOut) {
  Camera& camera = AddCamera();
  MeshRenderer& box = AddBox({0, 0, 5}, {1, 0, 0, 1}, 8);
  // Clears bit 8 alone, so layer 8 is hidden and the others stay; -1 below sets every bit again.
  camera.cullingMask = ~(1 << 8);
  Draw(2);
  EXPECT_THAT(AtCentre(), IsColor(kBlue));
  EXPECT_FALSE(box.isVisible());
  camera.cullingMask = -1;
  Draw();
  EXPECT_THAT(AtCentre(), IsColor(kRed));
  EXPECT_TRUE(box.isVisible());
}

TEST_F(RenderTest, AmbientLightTintsMaterialsThatTakeIt) {
  AddCamera();
  MeshRenderer& lit = AddBox({-0.8f, 0, 4}, {1, 1, 1, 1});
  MeshRenderer& glowing = AddBox({0.8f, 0, 4}, {1, 1, 1, 1});
  // AddBox gives each box its own material, so this leaves the other box taking ambient light.
  glowing.material->ambient = false;
  RenderSettings::Current().ambientLight = {0, 1, 0, 1};
  Draw();
  const Vector3 left = lit.gameObject().transform().position(), right = glowing.gameObject().transform().position();
  const Camera& camera = *Camera::main();
  // Projecting the positions spares the test from assuming a field of view. Screen points count
  // from the bottom left, as At() does.
  const Vector3 l = camera.WorldToScreenPoint(left), r = camera.WorldToScreenPoint(right);
  EXPECT_THAT(At(int(l.x), int(l.y)), IsColor(kGreen));
  EXPECT_THAT(At(int(r.x), int(r.y)), IsColor(Rgba(255, 255, 255, 255)));
}

TEST_F(RenderTest, FogAndSkyFillTheDistance) {
  struct Case {
    const char* name;
    std::function<void(Camera&, RenderSettings&)> set;
    Rgba centre, corner;
  };
  auto sky = [](const Color& c) {
    auto m = std::make_shared<Material>();
    m->shader = "Skybox";
    m->color = c;
    return m;
  };
  // Fog at density 1 swallows a box 20 units away but leaves the cleared background blue, so it
  // acts on surfaces only. The last case asks for a sky where none is set and falls back to the
  // camera's colour.
  const Case cases[] = {
      {"thick fog hides the far box", [](Camera&, RenderSettings& s) {
         s.fog = true;
         s.fogDensity = 1;
         s.fogColor = {0, 1, 0, 1};
       }, kGreen, kBlue},
      {"the sky behind everything", [&](Camera& c, RenderSettings& s) {
         c.clear = CameraClear::Skybox;
         s.skybox = sky({1, 1, 0, 1});
       }, kRed, Rgba(255, 255, 0, 255)},
      {"a camera without a sky shows its colour", [](Camera& c, RenderSettings&) { c.clear = CameraClear::Skybox; },
       kRed, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty scene; the last one relies on the fog and sky of the earlier
    // cases being gone.
    world_.LoadJson(R"({"objects": []})");
    Camera& camera = AddCamera();
    AddBox({0, 0, 20}, {1, 0, 0, 1});
    c.set(camera, RenderSettings::Current());
    Draw();
    EXPECT_THAT(AtCentre(), IsColor(c.centre));
    EXPECT_THAT(At(2, 2), IsColor(c.corner));
  }
}

}  // namespace
}  // namespace zudav::test
