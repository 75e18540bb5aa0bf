/*
 * Validates language codes against one fixed list and works out the current one. The stored
 * preference comes first, then the environment's locale variables.
 */
#include "Scripts/Language/Language.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Prefs/Prefs.h"

namespace zudav::language {

const std::vector<std::string>& All() {
  static const std::vector<std::string> all{kEnglish, kTurkish};
  return all;
}

bool Known(const std::string& code) { return std::find(All().begin(), All().end(), code) != All().end(); }

std::string FromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  // The first non-empty variable decides alone: "de_DE" before "tr_TR" gives "en".
  for (const char* value : {lcAll, lcMessages, lang})
    if (value && *value) return std::string(value).starts_with(kTurkish) ? kTurkish : kEnglish;
  return kEnglish;
}

std::string Current() {
  const std::string stored = Prefs::GetString(kPreferenceKey);
  // An unknown stored code falls through, so the result is always in All().
  if (Known(stored)) return stored;
  return FromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void Choose(const std::string& code) {
  if (Known(code)) Prefs::SetString(kPreferenceKey, code);
}

}  // namespace zudav::language
