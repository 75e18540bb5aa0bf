#pragma once
// The preference store kept as a JSON file. Saving writes a temporary file and renames it over the
// old one, so a crash never leaves half a file. A damaged file is moved aside (its name plus
// ".corrupt") with one warning, and the store starts empty; a file with values of no kind the store
// holds is copied aside and loses only those keys. A file the game may not read is left as it is,
// with a warning, and never saved over.
#include <string>
#include <vector>

#include "Platform/Prefs/PrefsStore.h"

namespace zudav {

class PrefsFile : public PrefsStore {
 public:
  explicit PrefsFile(std::string path);
  void Save() override;
  std::string CopyAside() override;
  const std::string& path() const { return path_; }

 private:
  void Load();
  void KeepCopyWithout(const std::vector<std::string>& keys);
  std::string path_;
  std::string unsaved_;  // why a save must leave the file as it is; empty when it may replace it
};

// $XDG_CONFIG_HOME/zudav/prefs.json, or ~/.config/zudav/prefs.json; empty when neither is known.
std::string DefaultPrefsPath();

}  // namespace zudav
