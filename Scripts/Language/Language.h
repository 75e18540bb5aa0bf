#pragma once
// The language the game's texts are shown in: the player's choice in the options, stored as
// "Language" ("en" or "tr"), or, until they choose, the system's locale.
#include <string>
#include <vector>

namespace zudav::language {

inline constexpr const char* kPreferenceKey = "Language";
inline constexpr const char* kEnglish = "en";
inline constexpr const char* kTurkish = "tr";

// The languages there are tables for, English (the fallback) first.
const std::vector<std::string>& All();
bool Known(const std::string& code);

// "tr" when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty starts with "tr",
// else "en". The arguments are the variables' values (null when unset).
std::string FromLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The stored choice when it names a known language, else the locale's.
std::string Current();
void Choose(const std::string& code);

}  // namespace zudav::language
