#pragma once
// Rich text: <b>, <i>, <u>, <size=N> and <color=#rrggbb>, <color=#rrggbbaa> or <color=red> (a named
// colour) change the style of what follows until their closing tag; a tag left open lasts to the
// end, and a tag opened again nests ("<size=16>a<size=21>b" is a at 16 and b at 21). Anything else
// between < and >, and a closing tag with nothing open, stays in the text as written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"

namespace zudav {

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3, Underline = 4 };
constexpr FontStyle operator|(FontStyle a, FontStyle b) { return FontStyle(uint8_t(a) | uint8_t(b)); }
constexpr FontStyle operator&(FontStyle a, FontStyle b) { return FontStyle(uint8_t(a) & uint8_t(b)); }
constexpr bool HasStyle(FontStyle set, FontStyle flag) { return (set & flag) == flag; }

struct TextRun {
  std::string text;
  int size = 14;
  Color color{1, 1, 1, 1};
  FontStyle style = FontStyle::Normal;
  bool operator==(const TextRun&) const = default;
};

// Splits `text` into runs of one style each, starting from `base` (whose text is ignored). A tag's
// colour keeps the base colour's alpha as a factor, so fading a text fades all of it.
std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base);

}  // namespace zudav
