#include "Platform/Prefs/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Prefs/PrefValueJson.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Written in full and flushed to the disk before it replaces the old file.
void WriteAtomically(const std::string& path, const std::string& text) {
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(std::strerror(errno));
  int error = 0;
  for (size_t written = 0; written < text.size() && error == 0;) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n >= 0) written += static_cast<size_t>(n);
    else if (errno != EINTR) error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  ::close(fd);
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw std::runtime_error(std::strerror(error));
  }
}

}  // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) { Load(); }

void PrefsFile::Load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  try {
    std::ifstream in(path_, std::ios::binary);
    if (!in) throw Unreadable("it cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    Json doc;
    try {
      doc = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
      throw Unreadable(e.what());
    }
    if (!doc.is_object()) throw Unreadable("it is not a JSON object");
    std::map<std::string, PrefValue> values;
    for (auto& [key, value] : doc.items()) {
      auto v = PrefValueFromJson(value);
      if (!v) throw Unreadable("the value of \"" + key + "\" is not an integer, a float or a text");
      values.emplace(key, std::move(*v));
    }
    values_ = std::move(values);
  } catch (const Unreadable& e) {
    const std::string aside = path_ + ".corrupt";
    fs::rename(path_, aside, ec);
    Log::Warning("The preferences in " + path_ + " could not be read (" + e.what() + "); " +
                 (ec ? "the file could not be moved aside (" + ec.message() + ")" : "the file was moved to " + aside) +
                 " and the defaults apply");
  }
}

void PrefsFile::Save() {
  Json doc = Json::object();
  for (auto& [key, value] : values_) doc[key] = ToJson(value);
  try {
    WriteAtomically(path_, doc.dump(2) + "\n");
  } catch (const std::exception& e) {
    Log::Warning("The preferences could not be saved to " + path_ + ": " + e.what());
  }
}

std::string DefaultPrefsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return (fs::path(config) / "zudav" / "prefs.json").string();
  const char* home = std::getenv("HOME");
  if (home && home[0]) return (fs::path(home) / ".config" / "zudav" / "prefs.json").string();
  return "";
}

}  // namespace zudav
