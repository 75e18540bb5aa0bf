// The game's texts in every language find their letters in the interface's font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/Core/Assets.h"
#include "Platform/Render/FontAtlas.h"
#include "Platform/Render/TextLayout.h"
#include "Platform/Serialization/Json.h"
#include "Scripts/Language/Language.h"
#include "Scripts/Language/TextTable.h"
#include "support/TestWorld.h"

namespace zudav::test {
namespace {

int GlyphQuads(const std::string& text, FontAtlas& font) {
  std::vector<UiQuad> quads;
  LayOutText({TextRun{text, 24}}, TextBlock{Rect{{0, 0}, {2000, 200}}}, font, quads);
  return static_cast<int>(std::count_if(quads.begin(), quads.end(), [](const UiQuad& q) { return q.glyphs; }));
}

// Each Turkish letter is drawn as itself, not as its base letter or the font's blank box: its
// marks make its bitmap taller (or, for the dotless ı, shorter) than the letter without them.
TEST(Glyphs, TurkishLettersDrawWithTheirOwnMarks) {
  TestWorld world;
  FontAtlas font;
  const std::pair<uint32_t, char> letters[] = {{0x131, 'i'}, {0x130, 'I'}, {0x15F, 's'}, {0x15E, 'S'},
                                               {0x11F, 'g'}, {0x11E, 'G'}, {0xE7, 'c'},  {0xC7, 'C'},
                                               {0xF6, 'o'},  {0xD6, 'O'},  {0xFC, 'u'},  {0xDC, 'U'}};
  for (const auto& [turkish, base] : letters) {
    SCOPED_TRACE(base);
    const Glyph own = font.GetGlyph(turkish, 32, false, false);
    const Glyph plain = font.GetGlyph(static_cast<uint32_t>(base), 32, false, false);
    EXPECT_GT(own.size.x, 0);
    EXPECT_NE(own.size.y, plain.size.y);
  }
  EXPECT_EQ(GlyphQuads("ığşİçöüÇÖÜŞĞ", font), 12) << "one glyph for each letter of the UTF-8 text";
  EXPECT_EQ(world.CountLog(LogType::Warning), 0) << "no letter is missing from the font";
}

// A word that starts exactly where the line is full opens the next line at its left edge, and so
// does every word after it: the rectangle holds "ab " and not one letter more.
TEST(Glyphs, AWordThatStartsAtTheEdgeOpensTheNextLine) {
  TestWorld world;
  FontAtlas font;
  const float full = font.GetGlyph('a', 24, false, false).advance + font.GetGlyph('b', 24, false, false).advance +
                     font.GetGlyph(' ', 24, false, false).advance;
  const Rect rect{{0, 0}, {full + 0.5f, 1000}};
  std::vector<UiQuad> quads;
  LayOutText({TextRun{"ab ab ab ab", 24}}, TextBlock{rect}, font, quads);
  std::vector<float> lineTops;
  for (const UiQuad& q : quads) {
    if (!q.glyphs) continue;
    EXPECT_LE(q.corners[2].x, rect.max().x) << "a glyph past the right edge";
    if (std::none_of(lineTops.begin(), lineTops.end(), [&](float y) { return std::abs(y - q.corners[1].y) < 8; }))
      lineTops.push_back(q.corners[1].y);
  }
  EXPECT_EQ(lineTops.size(), 4u) << "two letters a line";
}

// A block that may shrink fits its rectangle, a word longer than the width included; one that
// may not keeps its size and runs over; neither goes below the smallest size it is given.
TEST(Glyphs, ABestFitTextShrinksUntilItFits) {
  TestWorld world;
  FontAtlas font;
  const Rect rect{{0, 0}, {120, 40}};
  const auto bounds = [&](float smallest) {
    std::vector<UiQuad> quads;
    TextBlock block{rect};
    block.smallest = smallest;
    LayOutText({TextRun{"Unbreakableword and more words", 24}}, block, font, quads);
    Vector2 low(1e9f), high(-1e9f);
    for (const UiQuad& q : quads)
      for (const Vector2& c : q.corners) low = glm::min(low, c), high = glm::max(high, c);
    return Rect{low, high - low};
  };
  const Rect fitted = bounds(0.1f), fixed = bounds(1), floored = bounds(0.9f);
  EXPECT_LE(fitted.max().x, rect.max().x);
  EXPECT_LE(fitted.size.y, rect.size.y);
  EXPECT_GT(fixed.max().x, rect.max().x) << "without best fit the long word runs over";
  EXPECT_GT(floored.size.y, fitted.size.y) << "it stops at the smallest size allowed";
}

TEST(Glyphs, EveryTextOfEveryTableFindsItsLettersInTheFont) {
  TestWorld world;
  FontAtlas font;
  for (const std::string& code : language::All()) {
    const Json table = ParseJsonWithComments(Assets::ReadText(texts::TablePath(code)));
    for (const auto& [key, text] : table.items()) GlyphQuads(text.get<std::string>(), font);
  }
  for (const LoggedLine& line : world.log()) ADD_FAILURE() << line.message;
}

}  // namespace
}  // namespace zudav::test
