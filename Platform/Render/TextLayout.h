#pragma once
// Lays styled runs of text out in a rectangle: lines break at '\n' and, where a line grows wider
// than the rectangle, at its last space; lines stack downwards and sit in the rectangle by the
// alignment; underlined runs get a bar under their glyphs. Pen positions snap to whole pixels so
// glyphs stay sharp.
#include <vector>

#include "Platform/Render/FontAtlas.h"
#include "Platform/Render/Frame.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/RichText.h"
#include "Platform/UI/Text.h"

namespace zudav {

struct TextBlock {
  Rect rect;      // on screen, in pixels
  float scale = 1;  // screen pixels per canvas unit: run sizes are in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  Color tint{1};  // multiplies every run's colour
};

// Appends the glyph quads (and underline bars) of `runs` to `out`.
void LayOutText(const std::vector<TextRun>& runs, const TextBlock& block, FontAtlas& font, std::vector<UiQuad>& out);

}  // namespace zudav
