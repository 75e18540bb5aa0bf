/*
 * Loads UI elements, textures and sprites from scene text and from the test data directory, and
 * checks the values they end up with. The first test goes from JSON fields to component members,
 * the second loads assets without a scene, and the third lets an animator change an image's sprite
 * frame by frame. Each test points the asset root at the test data before it loads anything,
 * because file names are looked up from there.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(UIScene, ElementsReadTheirSceneFields) {
  test::TestWorld world;
  world.UseAssets(ZUDAV_TEST_DATA);
  // The values differ from one another where fields could be mixed up, as with the two anchors and
  // the pivot. No frame is stepped afterwards, so the checks see what loading alone has set.
  world.LoadJson(R"({"objects": [
    {"id": "hud", "components": [{"type": "Canvas", "enabled": false, "sortingOrder": 3},
                                  {"type": "CanvasScaler", "referenceResolution": [1024, 768]}],
     "children": [
      {"id": "count", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
         "anchoredPosition": [4, -2], "size": [-8, 30], "localScale": [2, 2, 1]},
        {"type": "Text", "text": "0/30 ZudavBooks", "fontSize": 21, "color": [1, 0, 0, 1],
         "fontStyle": "Bold|Underline", "alignment": "MiddleRight"}]},
      {"id": "slot", "components": [{"type": "RawImage", "texture": "ui_pixels.png", "color": [1, 1, 1, 0.5]}]},
      {"id": "boots", "components": [{"type": "Image", "sprite": "ui_sprite.json", "raycastTarget": false}]},
      {"id": "rumble", "components": [{"type": "Toggle", "isOn": false, "interactable": false}]}]}]})");
  const SceneObject& count = world.Object("count");
  const auto& rect = *count.GetComponent<RectTransform>();
  EXPECT_EQ(rect.anchorMin, Vector2(0, 1));
  EXPECT_EQ(rect.anchorMax, Vector2(1, 1));
  EXPECT_EQ(rect.pivot, Vector2(0, 1));
  EXPECT_EQ(rect.anchoredPosition(), Vector2(4, -2));
  // The scene's "size" field ends up in sizeDelta. It may be negative: with anchors stretched from
  // 0 to 1 across the width, -8 makes the element 8 units narrower than its parent.
  EXPECT_EQ(rect.sizeDelta, Vector2(-8, 30));
  EXPECT_EQ(rect.localScale(), Vector3(2, 2, 1));
  const auto& text = *count.GetComponent<Text>();
  EXPECT_EQ(text.text, "0/30 ZudavBooks");
  EXPECT_EQ(text.fontSize, 21);
  EXPECT_EQ(text.color, Color(1, 0, 0, 1));
  EXPECT_EQ(text.fontStyle, FontStyle::Bold | FontStyle::Underline);
  EXPECT_EQ(text.alignment, TextAnchor::MiddleRight);
  const SceneObject& hud = world.Object("hud");
  // Only the component is disabled. The object stays active, which is why Object() can still find
  // it and its children.
  EXPECT_FALSE(hud.GetComponent<Canvas>()->enabled);
  EXPECT_EQ(hud.GetComponent<Canvas>()->sortingOrder, 3);
  EXPECT_EQ(hud.GetComponent<CanvasScaler>()->referenceResolution, Vector2(1024, 768));
  const auto& slot = *world.Object("slot").GetComponent<RawImage>();
  EXPECT_EQ(slot.texture->width, 4);
  EXPECT_EQ(slot.color.w, 0.5f);
  const auto& boots = *world.Object("boots").GetComponent<Image>();
  EXPECT_FALSE(boots.raycastTarget);
  EXPECT_EQ(boots.sprite->texture, slot.texture);  // one texture, loaded once
  const auto& rumble = *world.Object("rumble").GetComponent<Toggle>();
  EXPECT_FALSE(rumble.isOn());
  EXPECT_FALSE(rumble.interactable);
}

TEST(UIScene, TexturesAndSpritesLoadFromTheirFiles) {
  test::TestWorld world;
  world.UseAssets(ZUDAV_TEST_DATA);
  auto texture = Assets::Load<Texture>("ui_pixels.png");
  // Four pixels across, two rows and four bytes per pixel make 32 bytes.
  ASSERT_EQ(texture->pixels.size(), 4u * 2 * 4);
  const std::vector<uint8_t> topLeft(texture->pixels.begin(), texture->pixels.begin() + 4);
  EXPECT_EQ(topLeft, (std::vector<uint8_t>{255, 0, 0, 255}));  // rows run from the top
  // A row takes 4 * 4 = 16 bytes, so index 19 is the alpha of the first pixel in the second row.
  EXPECT_EQ(texture->pixels[4 * 4 + 3], 0);                   // the bottom row is transparent
  // An image file can be loaded as a sprite directly: it then covers the whole texture, with the
  // pivot in the middle.
  auto whole = Assets::Load<Sprite>("ui_pixels.png");
  EXPECT_EQ(whole->rect, Vector4(0, 0, 4, 2));
  EXPECT_EQ(whole->pivot, Vector2(0.5f, 0.5f));
  auto half = Assets::Load<Sprite>("ui_sprite.json");
  // The rectangle is x, y, width and height in pixels, so this sprite is the right half of the 4x2
  // texture.
  EXPECT_EQ(half->rect, Vector4(2, 0, 2, 2));
  EXPECT_EQ(half->pivot, Vector2(0, 0));
  EXPECT_EQ(half->pixelsPerUnit, 2);
  // Each of these must end in an AssetError that the caller can catch, not in a null or half-built
  // sprite.
  for (const char* bad : {"ui_sprite_outside.json", "audio_broken.wav", "ui_missing.png"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Assets::Load<Sprite>(bad), AssetError);
  }
}

// The scene gives the image no sprite, so the paths recorded here come from the animation.
TEST(UIScene, AnAnimatorSwapsAnImagesSprite) {
  test::TestWorld world;
  world.UseAssets(ZUDAV_TEST_DATA);
  world.LoadJson(R"({"objects": [{"id": "mouth", "components": [
      {"type": "Image"}, {"type": "Animator", "controller": "anim_sprites.json"}]}]})");
  const auto& image = *world.Object("mouth").GetComponent<Image>();
  std::vector<std::string> shown;
  for (int frame = 0; frame < 5; ++frame) {
    world.Step(1, 0.05f);
    // Recorded after every frame of 0.05 seconds, so the list pins down when a swap happens as
    // well as its order: the second sprite shows for frames two and three, and the first is back
    // from frame four.
    shown.push_back(image.sprite->path);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"ui_pixels.png", "ui_sprite.json", "ui_sprite.json", "ui_pixels.png",
                                             "ui_pixels.png"}));
}

}  // namespace
}  // namespace zudav
