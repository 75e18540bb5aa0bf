#include "Platform/Prefs/PrefsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserFolders.h"
#include "Platform/Prefs/PrefValueJson.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A temporary file older than this belongs to a save that was killed; younger ones may be another
// game's save in progress.
constexpr auto kStaleTemporary = std::chrono::minutes(10);

std::string TemporaryPrefix(const fs::path& target) { return target.filename().string() + ".tmp."; }

// The file a save replaces: a link's target, so the link stays a link. Links are followed one by
// one, as a link whose target is missing (in a folder not made yet) resolves to nothing else.
fs::path SaveTarget(const std::string& path) {
  constexpr int kMostLinks = 40;
  fs::path target = path;
  std::error_code ec;
  for (int i = 0; i < kMostLinks && fs::is_symlink(target, ec); ++i) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return path;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.lexically_normal();
}

// Written in full to a temporary file of its own in the same folder (games sharing one file never
// share a temporary) and flushed to the disk before it replaces the old file.
void WriteAtomically(const fs::path& target, const std::string& text) {
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  std::string temporary = (target.parent_path() / (TemporaryPrefix(target) + "XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(std::strerror(errno));
  int error = ::fchmod(fd, 0644) == 0 ? 0 : errno;
  for (size_t written = 0; written < text.size() && error == 0;) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n >= 0) written += static_cast<size_t>(n);
    else if (errno != EINTR) error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  ::close(fd);
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw std::runtime_error(std::strerror(error));
  }
}

void RemoveStaleTemporaries(const fs::path& target) {
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = TemporaryPrefix(target);
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(ec)) continue;
    const auto written = it->last_write_time(ec);
    if (!ec && now - written > kStaleTemporary) fs::remove(it->path(), ec);
  }
}

// The first of NAME.corrupt, NAME.corrupt.1, … that is free, so every damaged file is kept.
std::string FreeCorruptName(const std::string& path) {
  std::error_code ec;
  std::string name = path + ".corrupt";
  for (int n = 1; fs::symlink_status(name, ec).type() != fs::file_type::not_found; ++n)
    name = path + ".corrupt." + std::to_string(n);
  return name;
}

}  // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) { Load(); }

void PrefsFile::Load() {
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (status.type() == fs::file_type::not_found) return;
  if (status.type() != fs::file_type::regular) {
    Log::Warning("The preference path " + path_ + " is not a file; the defaults apply and nothing is saved there");
    return;
  }
  RemoveStaleTemporaries(SaveTarget(path_));
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    // Permissions, not damage: the file is the player's as it is, and no save replaces it.
    unsaved_ = std::string("it could not be read at the start (") + std::strerror(errno) + ")";
    Log::Warning("The preferences in " + path_ + " cannot be read (" + std::strerror(errno) +
                 "); the defaults apply and the file is left as it is");
    return;
  }
  try {
    std::ostringstream text;
    text << in.rdbuf();
    Json doc;
    // The parser takes a NUL byte for the end of the text, so what follows it would go unread.
    if (text.str().find('\0') != std::string::npos) throw Unreadable("it holds a NUL byte");
    try {
      doc = Json::parse(text.str());
    } catch (const Json::exception& e) {  // a syntax error, or a number beyond a double
      throw Unreadable(e.what());
    }
    if (!doc.is_object()) throw Unreadable("it is not a JSON object");
    std::vector<std::string> dropped;
    for (auto& [key, value] : doc.items()) {
      if (auto v = PrefValueFromJson(value)) values_.emplace(key, std::move(*v));
      else dropped.push_back(key);
    }
    if (!dropped.empty()) KeepCopyWithout(dropped);
  } catch (const Unreadable& e) {
    const std::string aside = FreeCorruptName(path_);
    fs::rename(path_, aside, ec);
    Log::Warning("The preferences in " + path_ + " could not be read (" + e.what() + "); " +
                 (ec ? "the file could not be moved aside (" + ec.message() + ")" : "the file was moved to " + aside) +
                 " and the defaults apply");
  }
}

// One value of no kind the store holds costs only that key: the rest of what the player had (high
// scores, bindings) stays, and the file as it was is copied aside first, since the next save drops
// the key from it.
void PrefsFile::KeepCopyWithout(const std::vector<std::string>& keys) {
  std::string names;
  for (const std::string& key : keys) names += (names.empty() ? "\"" : ", \"") + key + "\"";
  const bool one = keys.size() == 1;
  Log::Warning("The preferences in " + path_ + " hold " + (one ? "a value that is" : "values that are") +
               " not an integer, a float or a text (" + names + "); " + CopyAside() +
               (one ? "that key takes its default" : "those keys take their defaults"));
}

std::string PrefsFile::CopyAside() {
  const std::string aside = FreeCorruptName(path_);
  std::error_code ec;
  fs::copy_file(path_, aside, ec);
  return ec ? "the file could not be copied aside (" + ec.message() + ") and " : "the file was copied to " + aside + " and ";
}

void PrefsFile::Save() {
  Json doc = Json::object();
  for (auto& [key, value] : values_) doc[key] = ToJson(value);
  try {
    std::error_code ec;
    const fs::file_status status = fs::status(path_, ec);
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular)
      throw std::runtime_error("the path is not a file");
    if (!unsaved_.empty()) throw std::runtime_error(unsaved_);
    WriteAtomically(SaveTarget(path_), doc.dump(2) + "\n");
#ifdef __EMSCRIPTEN__
    // A browser keeps files in memory until they are copied to its IndexedDB (Platform/Web/storage.js).
    EM_ASM({ Module.persistFiles(); });
#endif
  } catch (const std::exception& e) {
    Log::Warning("The preferences could not be saved to " + path_ + ": " + e.what());
  }
}

std::string DefaultPrefsPath() {
  const std::string folder = UserFolder("XDG_CONFIG_HOME", ".config");
  return folder.empty() ? folder : (fs::path(folder) / "prefs.json").string();
}

}  // namespace zudav
