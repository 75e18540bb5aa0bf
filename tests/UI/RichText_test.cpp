/*
 * Checks how tagged text becomes a list of styled runs, and how font styles and text anchors are
 * read from and written to JSON. The parser is called directly with a base style first, then
 * through a Text component, which supplies its own size, colour and style as that base. The tests
 * need no world or scene.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Text.h"

namespace zudav {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

// The defaults equal the base style that the table test hands to the parser, so a row spells out
// just what its tags change.
TextRun Styled(std::string text, int size = 14, Color color = kWhite, FontStyle style = FontStyle::Normal) {
  return TextRun{std::move(text), size, color, style};
}

TEST(RichText, SplitsTaggedTextIntoStyledRuns) {
  using S = FontStyle;
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Neighbouring text of equal style comes back as one run: the empty bold pair in "a<b></b>c"
  // leaves a single "ac". Empty input gives no runs at all, not one empty run.
  const Case cases[] = {
      {"plain", {Styled("plain")}},
      {"a<b>b</b>c", {Styled("a"), Styled("b", 14, kWhite, S::Bold), Styled("c")}},
      {"<i><b>x</b>y</i>", {Styled("x", 14, kWhite, S::BoldAndItalic), Styled("y", 14, kWhite, S::Italic)}},
      {"<u>line</u>", {Styled("line", 14, kWhite, S::Underline)}},
      // Open tags last to the end; a second size nests inside the first.
      {"<size=16>Jump<size=21>\nPress", {Styled("Jump", 16), Styled("\nPress", 21)}},
      {"<size=16>a</size>b", {Styled("a", 16), Styled("b")}},
      {"<color=#ff0000>red</color>", {Styled("red", 14, kRed)}},
      {"<color=#00ff0080>half</color>", {Styled("half", 14, Color(0, 1, 0, 128 / 255.0f))}},
      {"<color=red>r</color><color=\"lime\">g", {Styled("r", 14, kRed), Styled("g", 14, Color(0, 1, 0, 1))}},
      {"a<b></b>c", {Styled("ac")}},
      // What is not a tag of ours stays as written.
      {"<blink>x</blink>", {Styled("<blink>x</blink>")}},
      {"x</b>", {Styled("x</b>")}},
      {"1 < 2", {Styled("1 < 2")}},
      {"<size=big>x", {Styled("<size=big>x")}},
      {"<color=#12>x", {Styled("<color=#12>x")}},
      {"<b=1>x", {Styled("<b=1>x")}},
      {"", {}},
  };
  // The base run lends its size, colour and style to untagged text; its own text is empty and adds
  // nothing to the result.
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, Styled("")), c.runs) << c.text;
}

// The tag's colour is opaque, yet its run comes out with the base alpha of 0.5. The closing tag
// brings back the base colour for "b".
TEST(RichText, TagColoursKeepTheTextsFade) {
  const auto runs = ParseRichText("<color=#ff0000ff>a</color>b", Styled("", 14, Color(1, 1, 1, 0.5f)));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(runs[1].color, Color(1, 1, 1, 0.5f));
}

TEST(Text, RunsFollowItsOwnStyleAndTheRichTextSwitch) {
  Text text;
  text.text = "<b>Zudav</b>Books";
  text.fontSize = 20;
  text.fontStyle = FontStyle::Underline;
  const auto runs = text.runs();
  ASSERT_EQ(runs.size(), 2u);
  // The tag adds Bold to the component's Underline instead of replacing it.
  EXPECT_EQ(runs[0].style, FontStyle::Bold | FontStyle::Underline);
  EXPECT_EQ(runs[1].size, 20);
  EXPECT_EQ(text.plainText(), "ZudavBooks");
  text.richText = false;
  EXPECT_EQ(text.plainText(), "<b>Zudav</b>Books");
}

TEST(Text, FontStylesReadAndWriteByName) {
  // Read demands a context, but style and anchor names refer to no scene objects, so a resolver
  // that finds nothing is enough.
  struct NoObjects : ReadContext {
    SceneObject* ResolveObject(const std::string&) override { return nullptr; }
  } ctx;
  struct Case {
    const char* json;
    FontStyle style;
    const char* written;
  };
  // Reading and writing need not mirror each other: "BoldAndItalic" is accepted as a name but
  // written back as its parts, "Bold|Italic".
  const Case cases[] = {{"Normal", FontStyle::Normal, "Normal"},
                        {"Underline", FontStyle::Underline, "Underline"},
                        {"BoldAndItalic", FontStyle::BoldAndItalic, "Bold|Italic"},
                        {"Bold|Underline", FontStyle::Bold | FontStyle::Underline, "Bold|Underline"}};
  for (const Case& c : cases) {
    FontStyle style{};
    Codec<FontStyle>::Read(style, Json(c.json), ctx);
    EXPECT_EQ(style, c.style) << c.json;
    EXPECT_EQ(Codec<FontStyle>::Write(style), c.written);
  }
  FontStyle style{};
  // One unknown name spoils the whole list even though Bold is valid, and a number is refused as
  // well.
  EXPECT_THROW(Codec<FontStyle>::Read(style, Json("Bold|Wavy"), ctx), FieldError);
  EXPECT_THROW(Codec<FontStyle>::Read(style, Json(1), ctx), FieldError);
  TextAnchor anchor{};
  Codec<TextAnchor>::Read(anchor, Json("LowerRight"), ctx);
  EXPECT_EQ(anchor, TextAnchor::LowerRight);
  EXPECT_THROW(Codec<TextAnchor>::Read(anchor, Json("Middle"), ctx), FieldError);
}

}  // namespace
}  // namespace zudav
