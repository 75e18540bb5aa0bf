#pragma once
// Lines a profile is taught once: shown in a text that `fade` fades out, and remembered in the
// preference store under their own key (saved at once) so that no later game shows them again.
#include <string>

namespace zudav {

class Text;
class TextFadeOut;

// Shows `words` unless the profile has seen the line `key`; whether it did.
bool ShowOnce(const std::string& key, const std::string& words, Text& text, TextFadeOut& fade);

}  // namespace zudav
