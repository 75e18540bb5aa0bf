#pragma once
// Each run's log lines in a file of its own, so that a bug report can point at the run that went
// wrong: <folder>/zudav-<UTC date and time>-<process>.log, the newest few runs kept. Lines are
// written straight to the file as they are logged, so a crash loses none.
#include <memory>
#include <string>

namespace zudav {

class RunLog {
 public:
  static constexpr int kRunsKept = 5;

  // Creates the folder if needed, removes all but the newest kRunsKept - 1 earlier runs' files,
  // writes `header` as the first line and hears every log line until destroyed. Returns null,
  // with a warning on stderr, when the file cannot be made.
  static std::unique_ptr<RunLog> Open(const std::string& folder, const std::string& header);
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  // A line that did not go through the log, as the run's last word on why it ended.
  void Append(const std::string& line) const;
  const std::string& path() const { return path_; }
  int fd() const { return fd_; }  // open for the life of the run log

 private:
  RunLog(int fd, std::string path);
  int fd_;
  std::string path_;
  int hook_ = 0;
};

// $XDG_STATE_HOME/zudav, or ~/.local/state/zudav; empty when neither is known.
std::string DefaultRunLogFolder();

}  // namespace zudav
