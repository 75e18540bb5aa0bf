#pragma once
// Runs the built zudav binary (ZUDAV_BINARY, defined for the test programs) with arguments, its
// output kept in files of a temporary directory; stdout is read as one JSON value a line.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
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

inline Outcome Zudav(const test::TempDirectory& dir, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZUDAV_BINARY);
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = dir / "stdout", err = dir / "stderr";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid;
  Outcome run;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
    int status;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&files);
  run.out = test::TempDirectory::Read(out);
  run.err = test::TempDirectory::Read(err);
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(Json::parse(line));
  return run;
}

}  // namespace zudav::test
