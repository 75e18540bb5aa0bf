/*
 * Splits a text into styled runs and converts its font style and alignment between JSON and their
 * enums. The plain text is joined from those same runs, so tags are dropped from it only while
 * rich text is on. Styles are read as flags that add up, alignments as a single name.
 */
#include "Platform/UI/Text.h"

#include <array>
#include <string_view>

#include "Platform/Serialization/Registry.h"

namespace zudav {

std::vector<TextRun> Text::runs() const {
  TextRun base{"", fontSize, color, fontStyle};
  if (!richText) {
    base.text = text;
    return {base};
  }
  return ParseRichText(text, base);
}

std::string Text::plainText() const {
  std::string out;
  for (const TextRun& run : runs()) out += run.text;
  return out;
}

namespace {
constexpr std::array<std::pair<std::string_view, FontStyle>, 3> kStyleNames = {
    {{"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic}, {"Underline", FontStyle::Underline}}};
// The order must match TextAnchor, because Write uses the enum's value as the index: MiddleLeft is
// 3.
constexpr std::array<std::string_view, 9> kAnchorNames = {"UpperLeft",   "UpperCenter",  "UpperRight",
                                                          "MiddleLeft",  "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",   "LowerCenter",  "LowerRight"};
}  // namespace

void Codec<FontStyle>::Read(FontStyle& out, const Json& j, ReadContext&) {
  if (!j.is_string()) throw FieldError("expected a font style such as \"Bold\" or \"Bold|Underline\"");
  const std::string text = j.get<std::string>();
  FontStyle style = FontStyle::Normal;
  // For "Bold|Underline" the bar is found at 4, the next name starts at 5, and from ends at 15,
  // past the size of 14. The <= lets an empty string or a trailing bar yield an empty name, which
  // is rejected below.
  for (size_t from = 0; from <= text.size();) {
    size_t bar = text.find('|', from);
    if (bar == std::string::npos) bar = text.size();
    const std::string_view name = std::string_view(text).substr(from, bar - from);
    from = bar + 1;
    if (name == "Normal") continue;
    if (name == "BoldAndItalic") {
      style = style | FontStyle::BoldAndItalic;
      continue;
    }
    bool known = false;
    for (auto& [styleName, flag] : kStyleNames)
      if (name == styleName) {
        style = style | flag;
        known = true;
      }
    if (!known) throw FieldError("unknown font style \"" + std::string(name) + "\"");
  }
  // Assigned only once every name is known, so a failed read leaves the old style in place.
  out = style;
}

Json Codec<FontStyle>::Write(const FontStyle& v) {
  std::string text;
  // Combined flags are written one by one, so BoldAndItalic becomes "Bold|Italic", which Read
  // turns back into the same value.
  for (auto& [name, flag] : kStyleNames)
    if (HasStyle(v, flag)) text += (text.empty() ? "" : "|") + std::string(name);
  return text.empty() ? "Normal" : text;
}

void Codec<TextAnchor>::Read(TextAnchor& out, const Json& j, ReadContext&) {
  out = ReadEnumName<TextAnchor>(j, kAnchorNames, "expected an alignment: UpperLeft, UpperCenter … LowerRight");
}

Json Codec<TextAnchor>::Write(const TextAnchor& v) { return std::string(kAnchorNames[static_cast<size_t>(v)]); }

ZUDAV_REGISTER(Text) {
  Register<Text>("Text")
      .Inherits<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing);
}

}  // namespace zudav
