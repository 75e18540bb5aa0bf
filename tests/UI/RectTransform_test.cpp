#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Sets the screen size for one test and puts it back.
struct ScreenSize {
  int width = Screen::width, height = Screen::height;
  ScreenSize(int w, int h) { Screen::width = w, Screen::height = h; }
  ~ScreenSize() { Screen::width = width, Screen::height = height; }
};

// A 1600x1200 screen and a canvas made for 800x600: one canvas unit is two pixels.
struct ScaledCanvas {
  ScreenSize screen{1600, 1200};
  test::TestWorld world;
  SceneObject& canvas = world.scene().CreateObject("canvas");
  ScaledCanvas() {
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().referenceResolution = {800, 600};
  }
};

TEST(CanvasScaler, BlendsTheWidthAndHeightRatios) {
  struct Case {
    int width, height;
    float match, factor;
  };
  const Case cases[] = {
      {1600, 1200, 0.5f, 2}, {1600, 600, 0, 2}, {1600, 600, 1, 1}, {1600, 600, 0.5f, std::sqrt(2.0f)}, {400, 300, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    ScreenSize screen(c.width, c.height);
    CanvasScaler scaler;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.scaleFactor(), c.factor, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
  }
}

TEST(RectTransform, ResolvesScreenRectanglesThroughAnchorsParentsAndTheScaler) {
  ScaledCanvas scaled;
  test::TestWorld& world = scaled.world;
  SceneObject& canvas = scaled.canvas;
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {{720, 590}, {200, 100}}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 100}, {{10, 10}, {200, 200}}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {{1480, 1080}, {100, 100}}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{20, 20}, {1560, 1160}}},
      {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {{0, 1120}, {1600, 80}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& element = world.scene().CreateObject(c.name, &canvas.transform());
    auto& rect = element.AddComponent<RectTransform>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.SetAnchoredPosition(c.position);
    rect.sizeDelta = c.size;
    EXPECT_EQ(rect.screenRect(), c.expected);
  }
  // A child of the centred element, scaled twice: its units are twice as large, and so is it.
  SceneObject& centred = canvas.transform().Find("centred")->gameObject();
  SceneObject& child = world.scene().CreateObject("child", &centred.transform());
  auto& inner = child.AddComponent<RectTransform>();
  inner.anchorMin = inner.anchorMax = inner.pivot = {0, 0};
  inner.SetAnchoredPosition({5, 0});
  inner.sizeDelta = {10, 10};
  inner.SetLocalScale({2, 2, 1});
  EXPECT_EQ(inner.screenRect(), (Rect{{730, 590}, {40, 40}}));
  EXPECT_EQ(inner.size(), Vector2(10, 10));
  // The element's local position is its anchored position.
  child.transform().SetLocalPosition({0, 5, 0});
  EXPECT_EQ(inner.screenRect().min, Vector2(720, 600));
  // Anchors keep their place when the screen changes.
  Screen::width = 800;
  Screen::height = 600;
  EXPECT_EQ(canvas.transform().Find("top-right corner")->gameObject().GetComponent<RectTransform>()->screenRect(),
            (Rect{{740, 540}, {50, 50}}));
}

// The pointer's hit test lays a canvas out from the top in one pass; each graphic must get the
// rectangle it reports itself, through scaled parents, a plain object and a nested canvas.
TEST(RectTransform, ACanvasLaidOutFromTheTopGivesEachGraphicItsOwnRectangle) {
  ScaledCanvas scaled;
  test::TestWorld& world = scaled.world;
  SceneObject& canvas = scaled.canvas;
  canvas.AddComponent<Graphic>();
  auto element = [&](const char* name, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                     float scale) -> SceneObject& {
    SceneObject& o = world.scene().CreateObject(name, &parent.transform());
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = {0.25f, 0.75f};
    r.sizeDelta = {60, 30};
    r.SetAnchoredPosition(position);
    r.SetLocalScale({scale, scale, 1});
    o.AddComponent<Graphic>();
    return o;
  };
  SceneObject& panel = element("panel", canvas, {0.1f, 0.2f}, {0.9f, 0.6f}, {7, -3}, 1.5f);
  SceneObject& plain = world.scene().CreateObject("plain", &panel.transform());
  plain.AddComponent<Graphic>();
  element("in plain", plain, {1, 0}, {1, 0}, {-4, 9}, 0.5f);
  SceneObject& nested = element("nested canvas", panel, {0, 0}, {1, 1}, {2, 2}, 2);
  nested.AddComponent<Canvas>();
  element("in nested", nested, {0.5f, 0.5f}, {0.5f, 1}, {1, 1}, 1);
  std::vector<Rect> rects;
  const auto graphics = canvas.GetComponent<Canvas>()->GraphicsInDrawOrder(&rects);
  ASSERT_EQ(graphics.size(), 6u);
  ASSERT_EQ(rects.size(), graphics.size());
  for (size_t i = 0; i < graphics.size(); ++i) EXPECT_EQ(rects[i], graphics[i]->screenRect()) << graphics[i]->name();
}

}  // namespace
}  // namespace zudav
