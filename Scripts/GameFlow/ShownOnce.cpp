/*
 * Uses a nonzero integer preference as the mark that a line was shown, and shows the line only
 * without it.
 */
#include "Scripts/GameFlow/ShownOnce.h"

#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/Text.h"
#include "Scripts/Story/TextFadeOut.h"

namespace zudav {

bool ShowOnce(const std::string& key, const std::string& words, Text& text, TextFadeOut& fade) {
  if (Prefs::GetInt(key, 0) != 0) return false;
  Prefs::SetInt(key, 1);
  Prefs::Save();
  text.text = words;
  fade.FadeOut();
  return true;
}

}  // namespace zudav
