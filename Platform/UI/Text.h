#pragma once
// A text on a canvas, laid out in its rectangle by `alignment`; with `richText` its tags style
// parts of it (see RichText.h). In scene files `fontStyle` is "Normal", "Bold", "Italic",
// "BoldAndItalic", "Underline" or names joined by "|" ("Bold|Underline"), and `alignment` one of the
// nine anchors below by name.
#include <string>
#include <vector>

#include "Platform/Serialization/Codec.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RichText.h"

namespace zudav {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  float lineSpacing = 1;  // times the font's line height
  // With `bestFit` the text shrinks, as far as `minFontSize`, until its lines fit its rectangle.
  bool bestFit = false;
  int minFontSize = 10;

  // The text split into styled runs (one run with `richText` off); line breaks stay in the runs.
  std::vector<TextRun> runs() const;
  // What is shown, without its tags.
  std::string plainText() const;
};

template <>
struct Codec<FontStyle> {
  static void Read(FontStyle& out, const Json& j, ReadContext& ctx);
  static Json Write(const FontStyle& v);
};

template <>
struct Codec<TextAnchor> {
  static void Read(TextAnchor& out, const Json& j, ReadContext& ctx);
  static Json Write(const TextAnchor& v);
};

}  // namespace zudav
