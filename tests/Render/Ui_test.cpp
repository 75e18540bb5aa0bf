/*
 * Renders text and controls on a full-screen canvas and judges them by which pixels are lit. Each
 * test loads a scene built from a JSON string, draws it, then counts or measures lit pixels
 * through the helpers of UiTest. The checks compare regions, colours or sizes rather than exact
 * glyph shapes, so they don't depend on the precise outline of a letter.
 */
#include "Render/RenderFixture.h"

#include "Platform/UI/Text.h"

namespace zudav::test {
namespace {

// A canvas over the whole screen with one element stretched over all of it.
std::string CanvasWith(const std::string& component) {
  // `component` is pasted into the components array after the RectTransform, so it may hold
  // several JSON objects separated by commas.
  return R"({"objects": [{"id": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "element", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, )" +
         component + "]}]}]}";
}

class UiTest : public RenderTest {
 protected:
  bool Lit(int x, int y, int channel = -1) const {
    const Rgba p = At(x, y);
    // Without a channel, a pixel is lit when its three colours sum to more than 300. With one,
    // that channel must be strong and the other two together weak: (255, 0, 0) is lit for channel
    // 0, while white is not, as its other two sum to 510.
    return channel < 0 ? p.x + p.y + p.z > 300 : p[channel] > 150 && p.x + p.y + p.z - p[channel] < 100;
  }
  // Counts over the full height, with x0 included and x1 left out, so neighbouring ranges share no
  // column.
  int LitIn(int x0, int x1, int channel = -1) const {
    int n = 0;
    for (int y = 0; y < Screen::height; ++y)
      for (int x = x0; x < x1; ++x) n += Lit(x, y, channel);
    return n;
  }
  // The longest run of lit pixels along one row.
  int WidestRow() const {
    int best = 0;
    // A dark pixel sets the run back to 0: lit, lit, dark, lit counts 1, 2, 0, 1 and gives 2.
    for (int y = 0; y < Screen::height; ++y)
      for (int x = 0, run = 0; x < Screen::width; ++x) best = std::max(best, run = Lit(x, y) ? run + 1 : 0);
    return best;
  }
};

TEST_F(UiTest, TextDrawsItsGlyphsWhereItsAlignmentPutsThem) {
  struct Case {
    const char* alignment;
    bool left, right;
  };
  const Case cases[] = {{"MiddleLeft", true, false}, {"MiddleRight", false, true}, {"MiddleCenter", false, false}};
  const int third = Screen::width / 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    world_.LoadJson(CanvasWith(R"({"type": "Text", "text": "Hi", "fontSize": 30, "alignment": ")" +
                               std::string(c.alignment) + R"("})"));
    Draw();
    EXPECT_EQ(LitIn(0, third) > 20, c.left);
    EXPECT_EQ(LitIn(2 * third, Screen::width) > 20, c.right);
    // Centred text expects both outer thirds empty, which a blank screen would also satisfy; this
    // total rules that out.
    EXPECT_GT(LitIn(0, Screen::width), 40);
  }
}

TEST_F(UiTest, RichTextColoursItsRunsInOrder) {
  world_.LoadJson(CanvasWith(R"({"type": "Text", "fontSize": 40, "alignment": "MiddleCenter",
    "text": "<color=#ff0000>M</color><color=#00ff00>M</color>"})"));
  Draw();
  // Two equal letters centred together meet at the middle, so each half must hold one colour and
  // none of the other.
  const int half = Screen::width / 2;
  EXPECT_GT(LitIn(0, half, 0), 30);
  EXPECT_EQ(LitIn(half, Screen::width, 0), 0);
  EXPECT_GT(LitIn(half, Screen::width, 1), 30);
  EXPECT_EQ(LitIn(0, half, 1), 0);
}

TEST_F(UiTest, UnderlineRunsUnderTheWholeText) {
  // The closing brace is left off so that the second scene can add a font style to the same text.
  const std::string text = R"({"type": "Text", "text": "o o o", "fontSize": 24, "alignment": "MiddleCenter")";
  world_.LoadJson(CanvasWith(text + "}"));
  Draw();
  const int plain = WidestRow();
  world_.LoadJson(CanvasWith(text + R"(, "fontStyle": "Underline"})"));
  Draw();
  EXPECT_GT(WidestRow(), plain * 3);
}

TEST_F(UiTest, LongTextWrapsAtSpacesWithinItsWidth) {
  // Rows from the lowest lit one to the highest.
  auto height = [&] {
    int top = -1, bottom = -1;
    for (int y = 0; y < Screen::height; ++y)
      for (int x = 0; x < Screen::width; ++x)
        if (Lit(x, y)) {
          if (bottom < 0) bottom = y;
          top = y;
          break;
        }
    // The distance between the outermost lit rows, one less than their count: rows 10 to 19 give
    // 9. A blank screen gives 0.
    return top - bottom;
  };
  const std::string text = R"("text": "aaa bbb ccc", "fontSize": 16, "alignment": "MiddleCenter"})";
  world_.LoadJson(CanvasWith(R"({"type": "Text", )" + text));
  Draw();
  const int oneLine = height();
  world_.LoadJson(R"({"objects": [{"id": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "narrow", "components": [{"type": "RectTransform", "size": [40, 100]}, {"type": "Text", )" + text + "]}]}]}");
  Draw();
  // The gaps between lines count too, so three lines come to more than three times the lit height
  // of one.
  EXPECT_GT(height(), oneLine * 3) << "three lines of one word";
}

TEST_F(UiTest, ControlsShowTheirStateThroughTheirGraphic) {
  struct Case {
    const char* name;
    const char* button;
    int grey;
  };
  // The Button tints the Image beside it. Half transparency alone would leave white at about 128
  // over black; the dimming brings it down to 99.
  const Case cases[] = {
      {"normal", R"({"type": "Button"})", 255},
      {"disabled: dimmed and half transparent", R"({"type": "Button", "interactable": false})", 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.LoadJson(CanvasWith(R"({"type": "Image"}, )" + std::string(c.button)));
    Draw(2);
    EXPECT_THAT(AtCentre(), IsColor(Rgba(c.grey, c.grey, c.grey, 255)));
  }
}

}  // namespace
}  // namespace zudav::test
