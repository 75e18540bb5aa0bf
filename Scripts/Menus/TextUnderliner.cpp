/*
 * Switches a text between the underlined and the normal font style. Taking the underline off sets
 * the normal style, not whichever one the text had before.
 */
#include "Scripts/Menus/TextUnderliner.h"

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"

namespace zudav {

void TextUnderliner::Underline() { text->fontStyle = FontStyle::Underline; }

void TextUnderliner::Ununderline() { text->fontStyle = FontStyle::Normal; }

ZUDAV_REGISTER(TextUnderliner) {
  Register<TextUnderliner>("TextUnderliner")
      .Field("text", &TextUnderliner::text).Required()
      .Operation("Underline", &TextUnderliner::Underline)
      .Operation("Ununderline", &TextUnderliner::Ununderline);
}

}  // namespace zudav
