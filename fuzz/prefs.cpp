// A preference file: read, changed and saved, then read back, which must give what was saved.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Prefs/PrefsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  fuzz::FuzzEngine world;
  const std::string path = fuzz::ScratchPath("prefs/prefs.json");
  std::filesystem::remove_all(fuzz::ScratchPath("prefs"));
  std::filesystem::create_directories(fuzz::ScratchPath("prefs"));
  std::ofstream(path, std::ios::binary) << fuzz::Text(data, size);
  PrefsFile store(path);
  store.SetInt("Fuzz", 1);
  store.Save();
  PrefsFile again(path);
  if (again.values() != store.values()) std::abort();
  return 0;
}
