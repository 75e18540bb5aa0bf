// The column stacks what shows from its bottom edge, shrinks it all when it needs more room, and
// past its smallest ratio lets the last entries wait; with a canvas's minimum size the units never
// run short.
#include <gtest/gtest.h>

#include "Platform/Core/Screen.h"
#include "Platform/Core/World.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/ColumnLayout.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// A canvas of one unit a pixel (1280x720); the column is 100 units high from y 200; three texts
// of 40 units each, the first two in a box of their own elsewhere on the canvas.
const char* kColumn = R"({"objects": [
  {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
   "children": [
    {"id": "column", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [10, 200], "size": [300, 100]},
      {"type": "ColumnLayout", "entries": ["a", "b", "c"], "spacing": 0, "smallest": 0.9}]},
    {"id": "box", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
       "anchoredPosition": [100, 50], "size": [200, 200]}], "children": [
      {"id": "a", "components": [{"type": "RectTransform", "size": [300, 40]}, {"type": "Text", "text": "first"}]},
      {"id": "b", "components": [{"type": "RectTransform", "size": [300, 40]}, {"type": "Text", "text": ""}]}]},
    {"id": "c", "components": [{"type": "RectTransform", "size": [300, 40]}, {"type": "Text", "text": "third"}]}]}]})";

TEST(ColumnLayout, StacksWhatShowsShrinksItAndLetsTheLastWait) {
  test::TestWorld world;
  world.LoadJson(kColumn);
  world.Step();
  const auto rect = [&](const char* id) { return world.Object(id).GetComponent<RectTransform>()->screenRect(); };
  const auto text = [&](const char* id) { return world.Object(id).GetComponent<Text>(); };
  EXPECT_EQ(rect("c"), (Rect{{10, 200}, {300, 40}})) << "the last at the bottom edge";
  EXPECT_EQ(rect("a"), (Rect{{10, 240}, {300, 40}})) << "placed in its own parent's rectangle; the empty one takes no room";

  text("b")->text = "second";
  world.Step();
  const ColumnLayout& column = *world.Object("column").GetComponent<ColumnLayout>();
  EXPECT_FALSE(column.Waiting(*world.Object("b").GetComponent<RectTransform>()));
  EXPECT_TRUE(column.Waiting(*world.Object("c").GetComponent<RectTransform>())) << "120 units even at 0.9 do not fit";
  EXPECT_FALSE(text("c")->enabled);
  EXPECT_EQ(rect("b"), (Rect{{10, 200}, {300, 40}}));

  world.Object("column").GetComponent<ColumnLayout>()->smallest = 0.5f;
  world.Step();
  EXPECT_TRUE(text("c")->enabled) << "room again: it shows";
  EXPECT_NEAR(rect("c").size.y, 100.0f / 3, 1e-3f) << "all three shrink alike to fit";
  EXPECT_NEAR(rect("a").max().y, 300, 1e-3f);
}

TEST(CanvasScaler, AMinimumSizeCapsTheFactor) {
  const int savedWidth = Screen::width, savedHeight = Screen::height;
  test::TestWorld world;
  world.LoadJson(R"({"objects": [{"id": "hud", "components": [{"type": "Canvas"},
    {"type": "CanvasScaler", "referenceResolution": [640, 480], "minimumSize": [860, 480]}]}]})");
  CanvasScaler& scaler = *world.Object("hud").GetComponent<CanvasScaler>();
  struct Case {
    int width, height;
    float factor;
  };
  for (const Case& c : {Case{1024, 768, 1024 / 860.0f}, Case{2560, 1080, 1080 / 480.0f}, Case{1280, 720, 1280 / 860.0f}}) {
    Screen::width = c.width;
    Screen::height = c.height;
    EXPECT_FLOAT_EQ(scaler.scaleFactor(), c.factor) << c.width << "x" << c.height;
  }
  scaler.minimumSize = Vector2(0);
  Screen::width = 2560;
  Screen::height = 1080;
  EXPECT_FLOAT_EQ(scaler.scaleFactor(), 3) << "no minimum: the reference alone";
  Screen::width = savedWidth;
  Screen::height = savedHeight;
}

}  // namespace
}  // namespace zudav
