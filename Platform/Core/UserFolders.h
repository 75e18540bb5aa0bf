#pragma once
// The game's own folders in the user's home, as the XDG base directory rules place them.
#include <string>

namespace zudav {

// <$variable>/zudav when the variable holds an absolute path, else <$HOME>/<fallback>/zudav;
// empty when neither is known.
std::string UserFolder(const char* variable, const char* fallback);

}  // namespace zudav
