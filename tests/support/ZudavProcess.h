#pragma once
// Runs the built zudav binary (ZUDAV_BINARY, defined for the test programs) with arguments, its
// output kept in files of a temporary directory; stdout is read as one JSON value a line. Its run
// log goes to the test's own state folder (dir/state), never to the developer's.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Serialization/Json.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace zudav::test {

struct Outcome {
  int status = -1;
  std::vector<Json> lines;  // stdout, one JSON value a line
  std::string out, err;
};

// Starts the game with `files` arranging its output; -1 when it cannot be started.
inline pid_t Start(const TempDirectory& dir, std::vector<std::string> arguments, const posix_spawn_file_actions_t& files) {
  arguments.insert(arguments.begin(), ZUDAV_BINARY);
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = {"XDG_STATE_HOME=" + dir / "state"};
  for (char** v = environ; *v; ++v)
    if (!std::string_view(*v).starts_with("XDG_STATE_HOME=")) variables.push_back(*v);
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// The run's status and output as they are.
inline Outcome Spawn(const TempDirectory& dir, const std::vector<std::string>& arguments) {
  const std::string out = dir / "stdout", err = dir / "stderr";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Outcome run;
  if (const pid_t pid = Start(dir, arguments, files); pid > 0) {
    int status;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&files);
  run.out = TempDirectory::Read(out);
  run.err = TempDirectory::Read(err);
  return run;
}

// A run whose output is JSON lines, read as such.
inline Outcome Zudav(const TempDirectory& dir, const std::vector<std::string>& arguments) {
  Outcome run = Spawn(dir, arguments);
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(Json::parse(line));
  return run;
}

}  // namespace zudav::test
