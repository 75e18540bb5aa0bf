/*
 * Exercises a run's log file on real folders in a temporary directory: what it records, which
 * older files survive its opening, a folder that cannot be made, and the default location. Lines
 * written through the global Log functions are expected in the file only while the RunLog object
 * lives, so its scope matters.
 */
#include "Platform/Core/RunLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Platform/Core/Log.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no set order; a sorted set lets two listings compare equal regardless.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(RunLog, WritesTheHeaderAndEveryLogLineUntilClosed) {
  test::TempDirectory dir;
  const std::string folder = dir / "state/zudav";  // made when missing
  std::string path;
  {
    // Leaving this block destroys the log, so the path is copied out first and the later Info line
    // must not reach the file.
    const std::unique_ptr<RunLog> log = RunLog::Open(folder, "zudav 1.2.3, assets in A");
    ASSERT_TRUE(log);
    path = log->path();
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(folder));
    Log::Warning("the pay phone has no line");
    Log::Error("a texture is missing");
    log->Append("zudav: the last word");
  }
  Log::Info("after the run");
  const std::string text = test::TempDirectory::Read(path);
  // Searching backwards from position 0 can match only at the very start.
  EXPECT_EQ(text.rfind("zudav 1.2.3, assets in A\n", 0), 0u) << text;
  EXPECT_NE(text.find("[warning] the pay phone has no line\n"), std::string::npos) << text;
  // An error carries its stack trace, as the hooks get it.
  const size_t error = text.find("[error] a texture is missing\n");
  ASSERT_NE(error, std::string::npos) << text;
  EXPECT_LT(error, text.find("zudav: the last word"));
  // The error line and the appended line account for two line ends, so the count must exceed two
  // for a trace to show.
  EXPECT_GT(std::count(text.begin() + error, text.end(), '\n'), 2) << text;
  EXPECT_EQ(text.find("after the run"), std::string::npos) << text;
}

TEST(RunLog, KeepsTheNewestRunsAndLeavesOtherFilesAlone) {
  test::TempDirectory dir;
  const fs::path folder = dir.path() / "zudav";
  fs::create_directories(folder);
  // Named as runs name their files: by their UTC time, then their process.
  const std::vector<std::string> earlier = {"zudav-20260101-000000-7.log", "zudav-20260101-000001-7.log",
                                            "zudav-20260102-120000-9.log", "zudav-20261231-235959-1.log",
                                            "zudav-20270101-000000-3.log", "zudav-20270101-000000-4.log"};
  for (const std::string& name : earlier) test::TempDirectory::Write(folder / name, "an earlier run\n");
  test::TempDirectory::Write(folder / "notes.txt", "mine\n");
  const std::unique_ptr<RunLog> log = RunLog::Open(folder.string(), "now");
  ASSERT_TRUE(log);
  // The new log takes one of the kept places, leaving kRunsKept - 1 for earlier runs: were it 5,
  // the last four names. This needs the list in ascending order and at least that long.
  std::set<std::string> expected(earlier.end() - (RunLog::kRunsKept - 1), earlier.end());
  expected.insert(fs::path(log->path()).filename().string());
  expected.insert("notes.txt");
  EXPECT_EQ(Names(folder), expected);
}

TEST(RunLog, AFolderThatCannotBeMadeMeansNoLogFile) {
  test::TempDirectory dir;
  // A regular file stands where a parent folder is needed, so creating the folder beneath it
  // fails.
  test::TempDirectory::Write(dir / "file", "not a folder\n");
  EXPECT_EQ(RunLog::Open(dir / "file/zudav", "header"), nullptr);
}

TEST(RunLog, TheFolderIsTheGamesStateFolder) {
  test::ScopedEnvironment environment;
  environment.Set("HOME", "/home/u");
  environment.Set("XDG_STATE_HOME", "/state");
  EXPECT_EQ(DefaultRunLogFolder(), "/state/zudav");
  // Without XDG_STATE_HOME the folder is built from HOME.
  environment.Set("XDG_STATE_HOME", nullptr);
  EXPECT_EQ(DefaultRunLogFolder(), "/home/u/.local/state/zudav");
}

}  // namespace
}  // namespace zudav
