/*
 * Turns styled runs of UTF-8 text into quads. BreakLines decodes the text, gives each glyph a pen
 * position and wraps at spaces; Measure then finds each line's width, ascent and height;
 * LayOutText aligns the lines in the rectangle, with y growing upwards, and emits glyph and
 * underline quads. When shrinking is allowed, breaking and measuring are repeated at smaller
 * scales until the text fits or the limit is reached.
 */
#include "Platform/Render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zudav {
namespace {

// The next code point of UTF-8 text; a broken sequence reads as U+FFFD and moves on by one byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b = byte(i);
  // The high bits of the first byte give the length: 0xC3 means 2, while a stray continuation byte
  // such as 0xA9 matches nothing and gives 0.
  int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // For two bytes the mask is 0xFF >> 3 = 0x1F, so 0xC3 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  uint32_t cp = length == 1 ? b : b & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return cp;
}

struct Placed {
  uint32_t codePoint;
  const TextRun* run;
  int pixelSize;
  float x;  // of the pen, from the line's start
  float advance;
};

struct Line {
  std::vector<Placed> glyphs;
  float width = 0;  // without trailing spaces
  float ascent = 0, height = 0;
};

struct Style {
  bool bold, italic, underline;
  explicit Style(const TextRun& run)
      : bold(HasStyle(run.style, FontStyle::Bold)),
        italic(HasStyle(run.style, FontStyle::Italic)),
        underline(HasStyle(run.style, FontStyle::Underline)) {}
};

void Measure(Line& line, FontAtlas& font, float lineSpacing, int emptySize) {
  line.width = 0;
  // Spaces do not extend the width, so those at the end of a line do not shift centred or
  // right-aligned text.
  for (const Placed& g : line.glyphs)
    if (g.codePoint != ' ') line.width = std::max(line.width, g.x + g.advance);
  line.ascent = line.height = 0;
  // A blank line has no glyph to take its height from, so it uses the plain style at emptySize.
  if (line.glyphs.empty()) {
    const FontMetrics m = font.Metrics(emptySize, false, false);
    line.ascent = m.ascender;
    line.height = m.lineHeight * lineSpacing;
    return;
  }
  for (const Placed& g : line.glyphs) {
    const Style s(*g.run);
    const FontMetrics m = font.Metrics(g.pixelSize, s.bold, s.italic);
    line.ascent = std::max(line.ascent, m.ascender);
    line.height = std::max(line.height, m.lineHeight * lineSpacing);
  }
}

std::vector<Line> BreakLines(const std::vector<TextRun>& runs, const TextBlock& block, FontAtlas& font) {
  // One line exists from the start, so even empty text yields a line.
  std::vector<Line> lines(1);
  float pen = 0;
  for (const TextRun& run : runs) {
    const int size = std::max(1, int(std::lround(run.size * block.scale)));
    const Style style(run);
    for (size_t i = 0; i < run.text.size();) {
      const uint32_t cp = NextCodePoint(run.text, i);
      if (cp == '\n') {
        lines.emplace_back();
        pen = 0;
        continue;
      }
      if (cp == '\r') continue;
      const float advance = font.GetGlyph(cp, size, style.bold, style.italic).advance;
      Line& line = lines.back();
      // Spaces may run past the edge without wrapping, and a line with no space overflows instead
      // of being cut inside a word.
      if (cp != ' ' && pen + advance > block.rect.size.x && !line.glyphs.empty()) {
        // Carry the word after the last space over to a new line.
        auto space = std::find_if(line.glyphs.rbegin(), line.glyphs.rend(), [](const Placed& g) { return g.codePoint == ' '; });
        if (space != line.glyphs.rend()) {
          std::vector<Placed> word(space.base(), line.glyphs.end());
          line.glyphs.erase(space.base(), line.glyphs.end());
          Line next;
          // Nothing after the space yet: the word starts with this glyph, at the pen.
          const float shift = word.empty() ? pen : word.front().x;
          for (Placed& g : word) {
            g.x -= shift;
            next.glyphs.push_back(g);
          }
          // At width 100, with the word starting at 45 and the pen at 98, a glyph of advance 8
          // wraps: the word moves to 0 and the pen to 53.
          pen -= shift;
          lines.push_back(std::move(next));
        }
      }
      // The last line is looked up again, since a wrap has added one and may have moved the others
      // in memory.
      lines.back().glyphs.push_back({cp, &run, size, pen, advance});
      pen += advance;
    }
  }
  const int emptySize = runs.empty() ? 14 : std::max(1, int(std::lround(runs.front().size * block.scale)));
  for (Line& line : lines) Measure(line, font, block.lineSpacing, emptySize);
  return lines;
}

// Anchors are numbered row by row: 5 is column 2, row 1.
int Column(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return int(a) / 3; }     // 0 upper, 1 middle, 2 lower

// Tenths of the size at a time: each step rasterises the text's glyphs once more, at a new size.
constexpr float kShrinkStep = 0.9f;

float TotalHeight(const std::vector<Line>& lines) {
  float total = 0;
  for (const Line& l : lines) total += l.height;
  return total;
}

bool Fits(const std::vector<Line>& lines, const Rect& r) {
  if (TotalHeight(lines) > r.size.y) return false;
  // After wrapping, a line is too wide only when a single word is wider than the rectangle.
  return std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.width <= r.size.x; });
}

}  // namespace

TextBlock BlockOf(const Text& text, const Rect& rect, float scale) {
  TextBlock block{rect, scale, text.alignment, text.lineSpacing, text.stateTint};
  // A minimum of 10 for size 20 gives 0.5. The cap at 1 means a minimum above the font size never
  // enlarges the text.
  if (text.bestFit && text.fontSize > 0) block.smallest = std::min(1.0f, float(text.minFontSize) / float(text.fontSize));
  return block;
}

void LayOutText(const std::vector<TextRun>& runs, const TextBlock& given, FontAtlas& font, std::vector<UiQuad>& out) {
  TextBlock block = given;
  std::vector<Line> lines = BreakLines(runs, block, font);
  // With a limit of 0.5 the fractions run 0.9, 0.81 and so on to about 0.53; the last attempt is
  // kept even if it does not fit.
  for (float fraction = kShrinkStep; fraction >= block.smallest && !Fits(lines, block.rect); fraction *= kShrinkStep) {
    block.scale = given.scale * fraction;
    lines = BreakLines(runs, block, font);
  }
  const float total = TotalHeight(lines);
  const Rect& r = block.rect;
  const int row = Row(block.alignment), column = Column(block.alignment);
  // For a rectangle from y 0 to 100 and text 40 high, the top is 100, 70 or 40.
  float top = row == 0 ? r.max().y : row == 1 ? r.center().y + total / 2 : r.min.y + total;
  for (const Line& line : lines) {
    const float left = column == 0 ? r.min.x : column == 1 ? r.center().x - line.width / 2 : r.max().x - line.width;
    // Only the baseline is rounded; top stays exact, so rounding errors do not add up from line to
    // line.
    const float baseline = std::round(top - line.ascent);
    const float start = std::round(left);
    for (size_t i = 0; i < line.glyphs.size(); ++i) {
      const Placed& p = line.glyphs[i];
      const Style style(*p.run);
      const Color color = p.run->color * block.tint;
      const Glyph& g = font.GetGlyph(p.codePoint, p.pixelSize, style.bold, style.italic);
      const Vector2 low(start + std::round(p.x) + g.bearing.x, baseline + g.bearing.y - g.size.y);
      const Vector2 high = low + g.size;
      // A glyph without area gets no quad but can still open or extend an underline.
      if (g.size.x > 0 && g.size.y > 0)
        out.push_back({nullptr, true, {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)}, g.uv, color});
      // An underline runs under a whole stretch of underlined glyphs of one colour and size.
      const bool opens = style.underline && (i == 0 || !Style(*line.glyphs[i - 1].run).underline ||
                                             line.glyphs[i - 1].run->color != p.run->color ||
                                             line.glyphs[i - 1].pixelSize != p.pixelSize);
      if (!opens) continue;
      size_t end = i;
      // The same tests as in `opens`, so the first glyph's quad covers the whole stretch and no
      // later glyph in it opens another.
      while (end + 1 < line.glyphs.size() && line.glyphs[end + 1].run->color == p.run->color &&
             line.glyphs[end + 1].pixelSize == p.pixelSize && Style(*line.glyphs[end + 1].run).underline)
        ++end;
      const FontMetrics m = font.Metrics(p.pixelSize, style.bold, style.italic);
      const float y0 = std::round(baseline + m.underlinePosition - m.underlineThickness / 2);
      // At least one pixel thick: 0.4 would round to 0 and vanish.
      const float y1 = y0 + std::max(1.0f, std::round(m.underlineThickness));
      const float x0 = start + std::round(p.x), x1 = start + std::round(line.glyphs[end].x + line.glyphs[end].advance);
      out.push_back({nullptr, false, {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)}, {0, 0, 1, 1}, color});
    }
    top -= line.height;
  }
}

}  // namespace zudav
