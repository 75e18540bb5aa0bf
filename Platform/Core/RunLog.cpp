#include "Platform/Core/RunLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserFolders.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "zudav-";
constexpr const char* kSuffix = ".log";

bool IsRunLog(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

// The names start with the UTC time of the run, so their order is the runs' order.
void RemoveAllButNewest(const fs::path& folder, size_t kept) {
  std::error_code ec;
  std::vector<fs::path> runs;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && IsRunLog(entry.path())) runs.push_back(entry.path());
  if (runs.size() <= kept) return;
  std::sort(runs.begin(), runs.end());
  // Another run pruning at the same moment may have removed a file already; that is no error.
  for (size_t i = 0; i + kept < runs.size(); ++i) fs::remove(runs[i], ec);
}

std::string FileName() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::string(kPrefix) + stamp + "-" + std::to_string(getpid()) + kSuffix;
}

void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;  // a full disk loses log lines, never the game
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::unique_ptr<RunLog> RunLog::Open(const std::string& folder, const std::string& header) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    std::fprintf(stderr, "zudav: cannot make the log folder %s; this run keeps no log file\n", folder.c_str());
    return nullptr;
  }
  RemoveAllButNewest(folder, kRunsKept - 1);
  const std::string path = (fs::path(folder) / FileName()).string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "zudav: cannot write the log file %s; this run keeps no log file\n", path.c_str());
    return nullptr;
  }
  std::unique_ptr<RunLog> log(new RunLog(fd, path));
  WriteAll(fd, header + "\n");
  const auto start = std::chrono::steady_clock::now();
  log->hook_ = Log::AddHook([fd, start](const std::string& message, const std::string& stackTrace, LogType type) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%9.3f ", seconds);
    // One write a line keeps lines whole even when another thread logs at the same moment.
    WriteAll(fd, stamp + std::string("[") + LogTypeName(type) + "] " + message + "\n" + stackTrace);
  });
  return log;
}

void RunLog::Append(const std::string& line) const { WriteAll(fd_, line + "\n"); }

RunLog::RunLog(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

RunLog::~RunLog() {
  Log::RemoveHook(hook_);
  ::close(fd_);
}

std::string DefaultRunLogFolder() {
#ifdef __EMSCRIPTEN__
  return "";  // a page's files last only as long as the page; its log is the browser's console
#else
  return UserFolder("XDG_STATE_HOME", ".local/state");
#endif
}

}  // namespace zudav
