#include "Platform/Core/UserFolders.h"

#include <cstdlib>
#include <filesystem>

namespace zudav {

std::string UserFolder(const char* variable, const char* fallback) {
  // The rules say a relative value is invalid and to be ignored.
  const char* base = std::getenv(variable);
  if (base && base[0] == '/') return (std::filesystem::path(base) / "zudav").string();
  const char* home = std::getenv("HOME");
  if (home && home[0]) return (std::filesystem::path(home) / fallback / "zudav").string();
  return "";
}

}  // namespace zudav
