#pragma once
// Lays styled runs of text out in a rectangle: lines break at '\n' and, where a line grows wider
// than the rectangle, at its last space; lines stack downwards and sit in the rectangle by the
// alignment; underlined runs get a bar under their glyphs. Pen positions snap to whole pixels so
// glyphs stay sharp. A block that may shrink is laid out smaller, step by step, until every line
// fits the rectangle's width and all of them its height.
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
  float smallest = 1;  // the least fraction of the runs' sizes the block may shrink to, to fit
};

// The block a text is drawn in over `rect`, under a canvas of `scale` pixels a unit.
TextBlock BlockOf(const Text& text, const Rect& rect, float scale);

// Appends the glyph quads (and underline bars) of `runs` to `out`.
void LayOutText(const std::vector<TextRun>& runs, const TextBlock& block, FontAtlas& font, std::vector<UiQuad>& out);

}  // namespace zudav
