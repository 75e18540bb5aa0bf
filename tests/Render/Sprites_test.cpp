/*
 * Draws sprites into a real frame and reads pixels back to check transparency, mirroring, tint and
 * draw order. The textures are built in memory, so the expected colours follow from the numbers
 * here. Both tests place objects in front of the fixture's camera, call Draw and then sample the
 * screen.
 */
#include "Render/RenderFixture.h"

#include "Platform/Render/SpriteRenderer.h"

namespace zudav::test {
namespace {

// 4 x 2 pixels: the left half opaque green, the right half transparent red.
std::shared_ptr<Sprite> HalfCutOut() {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool opaque = x < 2;
      // The transparent texels are red, a colour no case expects, so a renderer that ignored alpha
      // would be caught.
      rgba.insert(rgba.end(), {uint8_t(opaque ? 0 : 255), uint8_t(opaque ? 255 : 0), 0, uint8_t(opaque ? 255 : 0)});
    }
  auto sprite = Sprite::Of(Texture::FromPixels(4, 2, std::move(rgba)));
  sprite->pixelsPerUnit = 1;  // 4 x 2 units
  return sprite;
}

TEST_F(RenderTest, SpriteCutsOutItsTransparentTexels) {
  // Blue is the camera's clear colour, seen wherever the sprite is cut out. Half of green 255 over
  // half of blue 255 gives 128 in both channels, which is `faded`.
  const Rgba green{0, 255, 0, 255}, blue{0, 0, 255, 255}, faded{0, 128, 128, 255};
  struct Case {
    const char* name;
    bool flipX;
    float alpha;
    float yaw;  // of the sprite's object
    Rgba left, right;
  };
  const Case cases[] = {
      {"as drawn", false, 1, 0, green, blue},
      {"flipped", true, 1, 0, blue, green},
      {"seen from behind, mirrored", false, 1, 180, blue, green},
      {"faded by its colour", false, 0.5f, 0, faded, blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty scene per case lets the camera and sprite be added afresh.
    world_.LoadJson(R"({"objects": []})");
    AddCamera({0, 0, 1, 1});
    SceneObject& o = world_.scene().CreateObject("Sprite");
    o.transform().SetPosition({0, 0, 3});
    o.transform().SetEulerAngles({0, c.yaw, 0});
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.sprite = HalfCutOut();
    sprite.flipX = c.flipX;
    sprite.color.w = c.alpha;
    Draw();
    const int y = Screen::height / 2, quarter = Screen::width / 4;
    // The two halves of the sprite meet at the screen's centre, so a sample an eighth of the width
    // to either side falls well inside one half.
    EXPECT_THAT(At(Screen::width / 2 - quarter / 2, y), IsColor(c.left));
    EXPECT_THAT(At(Screen::width / 2 + quarter / 2, y), IsColor(c.right));
    EXPECT_TRUE(sprite.isVisible());
  }
}

TEST_F(RenderTest, SpritesSortByLayerThenOrderOverDistance) {
  AddCamera();
  auto add = [&](float z, int order, const Color& color) -> SpriteRenderer& {
    SceneObject& o = world_.scene().CreateObject("Sprite");
    o.transform().SetPosition({0, 0, z});
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite = Sprite::Of(Texture::FromPixels(1, 1, {255, 255, 255, 255}));
    s.sprite->pixelsPerUnit = 1;
    s.color = color;
    s.sortingOrder = order;
    return s;
  };
  SpriteRenderer& near = add(3, 0, {1, 0, 0, 0.5f});
  add(4, 0, {0, 1, 0, 0.5f});
  Draw();
  // Taken before the second Draw replaces the frame. Red on top at half alpha adds about 128 to
  // the pixel; under the green it is halved again to about 64, whatever the background.
  const Rgba nearOnTop = AtCentre();
  near.sortingOrder = -1;  // drawn first, so the far one blends over it
  Draw();
  EXPECT_NE(AtCentre(), nearOnTop);
  EXPECT_GT(nearOnTop.x, AtCentre().x);
}

}  // namespace
}  // namespace zudav::test
