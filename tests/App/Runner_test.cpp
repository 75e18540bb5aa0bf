// The built zudav binary, run headless on a scene of its own.
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Serialization/Json.h"
#include "Version.h"
#include "support/TempDirectory.h"
#include "support/ZudavProcess.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::Spawn;
using test::Start;
using test::Zudav;

// The macro is a string literal that the compiler joins with the one after it.
const std::string kAssets = ZUDAV_TEST_DATA "/runner/Assets";
const std::string kBadData = ZUDAV_TEST_DATA "/baddata/Runner";

// Runs one script through the binary and compares its output line by line. The script acts on
// frames 1 to 4, so frames 5 and 6 pass without commands before the run ends.
TEST(Runner, RunsAScriptedSceneHeadless) {
  test::TempDirectory dir;
  test::TempDirectory::Write(dir / "walk.txt",
                             "1 set Box.position [4, 5, 6]\n"
                             "1 watch Box.position\n"
                             "2 set Hidden.active true\n"
                             "2 watch Scene.count.AudioSource\n"
                             "3 set Prefs.HighBooks 7\n"
                             "3 set Time.timeScale 0.5\n"
                             "3 call Speaker/AudioSource.SetEnabled false\n"
                             "4 watch Speaker/AudioSource.enabled\n");
  // Lies in a subfolder that this test does not create itself; the file is read back once the run
  // is over.
  const std::string prefs = dir / "prefs/prefs.json";
  const Outcome run = Zudav(dir, {"--headless", "--scene", "Start", "--assets", kAssets, "--frames", "6", "--script",
                              dir / "walk.txt", "--watch", "Time.timeScale", "--watch", "Scene.name", "--events",
                              "--bench", "--prefs", prefs, "--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  // In output order. Script watches report on their own frame, while those given with --watch
  // report on the last one, just before the quit event. The time scale set on frame 3 still reads
  // 0.5 on frame 6.
  const std::vector<Json> expected = {
      {{"frame", 0}, {"event", "scene"}, {"name", "Start"}},
      {{"frame", 1}, {"watch", "Box.position"}, {"value", {4.0, 5.0, 6.0}}},
      {{"frame", 2}, {"watch", "Scene.count.AudioSource"}, {"value", 2}},
      {{"frame", 4}, {"watch", "Speaker/AudioSource.enabled"}, {"value", false}},
      {{"frame", 6}, {"watch", "Time.timeScale"}, {"value", 0.5}},
      {{"frame", 6}, {"watch", "Scene.name"}, {"value", "Start"}},
      {{"frame", 6}, {"event", "quit"}},
  };
  // One line more than expected, for the benchmark that follows the quit event. Its times differ
  // from run to run, so it is checked separately.
  ASSERT_EQ(run.lines.size(), expected.size() + 1) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(run.lines[i], expected[i]) << i;
  const Json& bench = run.lines.back()["bench"];
  EXPECT_EQ(bench["frames"], 6);
  for (const char* key : {"mean_us", "p50_us", "p99_us", "max_us"}) EXPECT_TRUE(bench[key].is_number()) << key;
  // Holds on a machine of any speed: a median cannot exceed the maximum.
  EXPECT_LE(bench["p50_us"].get<double>(), bench["max_us"].get<double>());
  // The run ended the way quitting does: the preferences were saved.
  EXPECT_EQ(ParseJsonWithComments(test::TempDirectory::Read(prefs)), Json({{"HighBooks", 7}}));
}

TEST(Runner, BadInputEndsWithOneLineAndStatusTwo) {
  test::TempDirectory dir;
  test::TempDirectory::Write(dir / "bad.txt", "# fine\n1 key Spacebar down\n");
  // The type and the field exist and only the object is missing. Frame 3 falls within the five
  // frames of the run, so the line comes due before the end.
  test::TempDirectory::Write(dir / "late.txt", "3 set Nobody/Transform.position [0, 0, 0]\n");
  // 3e38 still fits a float, whose largest value is about 3.4e38, so the refusal is about the time
  // scale and not about reading the number.
  test::TempDirectory::Write(dir / "speed.txt", "2 set Time.timeScale 3e38\n");
  // Shared by all the cases. The frame limit also ends a run that wrongly accepts its input, which
  // would otherwise go on and hang the test.
  const std::vector<std::string> headless = {"--headless", "--assets", kAssets, "--prefs", dir / "p.json", "--frames", "5"};
  struct Case {
    std::vector<std::string> arguments;
    // How stderr must begin; the text after it is left open.
    std::string message;
  };
  const Case cases[] = {
      {{"--scene", "Start", "--script", dir / "bad.txt"}, "zudav: " + dir / "bad.txt" + ":2: unknown key name \"Spacebar\""},
      {{"--scene", "Start", "--script", dir / "late.txt"},
       "zudav: " + dir / "late.txt" + ":1: Nobody/Transform.position: no Transform on an object named \"Nobody\""},
      {{"--scene", "Nowhere"}, "zudav: no scene named \"Nowhere\""},
      // Named under the folder it was read from, which --assets chose.
      {{"--scene", "Broken"}, "zudav: " + kAssets + "/Scenes/Broken.json:4: object \"speaker\", field \"volume\": expected a number"},
      {{"--scene", "Start", "--frames", "many"}, "zudav: --frames expects a number, not \"many\""},
      {{"--scene", "Start", "--watch", "Box.colour"}, "zudav: --watch Box.colour: no component type \"Box\""},
      {{"--scene", "Sta\nrt"}, "zudav: no scene named \"Sta\\nrt\""},
      {{"--scene", "Start", "--script", dir / ""}, "zudav: --script " + dir / "" + " is not a file"},
      {{"--scene", "Start", "--dt", "1e6"}, "zudav: --dt expects a number of seconds above 0 and at most 1"},
      {{"--scene", "Start", "--script", dir / "speed.txt"}, "zudav: " + dir / "speed.txt" + ":1: Time.timeScale: the time scale"},
      // A number beyond its option's type is too large, not "not a number".
      {{"--scene", "Start", "--frames", "99999999999999999999"}, "zudav: --frames \"99999999999999999999\": the number is too large"},
      {{"--scene", "Start", "--seed", "18446744073709551616"}, "zudav: --seed \"18446744073709551616\": the number is too large"},
      {{"--scene", "Start", "--script", kBadData + "/TooLargeFrame.txt"},
       "zudav: " + kBadData + "/TooLargeFrame.txt:1: \"99999999999999999999\" is too large for a frame number"},
      // What a message quotes is cut to a readable length.
      {{"--scene", "Start", "--script", kBadData + "/LongLine.txt"},
       "zudav: " + kBadData + "/LongLine.txt:1: unknown key name \"" + std::string(80, 'A') + "…\" (5000 bytes)"},
      {{"--scene", std::string(100000, 'x')}, "zudav: no scene named \"" + std::string(80, 'x') + "…\" (100000 bytes) in " + kAssets + "/Scenes"},
      {{"--scene", "Start", "--assets", "/no/such"}, "zudav: --assets \"/no/such\" is no folder"},
      {{"--scene", "Start", "--prefs", ""}, "zudav: --prefs expects a path, not an empty text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh copy for each case, with the case's own arguments last. Cases with their own
    // --frames, --assets or --prefs therefore give that option a second time, after the shared
    // one.
    std::vector<std::string> arguments = headless;
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome run = Zudav(dir, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    // Exactly one newline, even for the scene name that contains one: the message must show it
    // escaped as \n.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Watch, event and bench lines go to stdout, so a failed run must leave nothing there for a
    // reader to take as results.
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

// The files the runs left in the state folder.
std::vector<fs::path> RunLogs(const std::string& state) {
  std::vector<fs::path> logs;
  std::error_code ec;
  // With the error code a missing folder gives an empty list instead of an exception, which the
  // --version check relies on. The order of entries is unspecified, so callers make sure there is
  // a single log before they use the first.
  for (const auto& entry : fs::directory_iterator(fs::path(state) / "zudav", ec)) logs.push_back(entry.path());
  return logs;
}

TEST(Runner, EachRunLeavesItsLogInTheStateFolder) {
  test::TempDirectory dir;
  const Outcome version = Spawn(dir, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zudav " ZUDAV_VERSION "\n");
  EXPECT_TRUE(RunLogs(dir / "state").empty()) << "asking for the version is no run";

  // A failing run is enough here: the log must hold both the opening line and the reason for the
  // end.
  const Outcome run = Zudav(dir, {"--headless", "--assets", kAssets, "--prefs", dir / "p.json", "--scene", "Nowhere"});
  EXPECT_EQ(run.status, 2);
  const std::vector<fs::path> logs = RunLogs(dir / "state");
  ASSERT_EQ(logs.size(), 1u);
  const std::string log = test::TempDirectory::Read(logs[0]);
  // What ran, and why it ended, for a bug report to point at.
  EXPECT_EQ(log.rfind("zudav " ZUDAV_VERSION ", assets in " + kAssets + ", command: " ZUDAV_BINARY " --headless", 0), 0u) << log;
  // The leading newline makes sure the error starts a line of its own in the log.
  EXPECT_NE(log.find("\nzudav: no scene named \"Nowhere\""), std::string::npos) << log;
}

// Starts the binary without waiting for it, sends it a signal while it runs, then checks how it
// died, what its log holds and what it printed on stderr.
TEST(Runner, AFatalSignalLeavesABacktraceInTheLogAndSaysWhere) {
  std::vector<std::pair<int, std::string>> signals = {{SIGABRT, "SIGABRT"}};
  // A sanitizer takes a bad memory access itself, in this build's tests as in its game.
  struct sigaction segv {};
  // With a null new action this only reads the current handler. The test process stands in for the
  // game, as both come from the same build; a handler already in place means a sanitizer owns
  // SIGSEGV, and that case is left out.
  sigaction(SIGSEGV, nullptr, &segv);
  if (segv.sa_handler == SIG_DFL) signals.push_back({SIGSEGV, "SIGSEGV"});
  for (const auto& [signal, name] : signals) {
    SCOPED_TRACE(name);
    // A new folder per signal, so that exactly one log is found below.
    test::TempDirectory dir;
    // A run with no end; its first event line says its first frame ran, so it is ready for the signal.
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const std::string err = dir / "stderr";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child's stdout becomes the write end of the pipe, which lets the test wait for its first
    // output.
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    // Stderr goes to a file, which can be read after the child is dead and needs no draining
    // meanwhile.
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = Start(dir, {"--headless", "--assets", kAssets, "--prefs", dir / "p.json", "--scene", "Start", "--events"},
                            files);
    posix_spawn_file_actions_destroy(&files);
    // The parent must drop its own write end. Otherwise a child that died early would leave the
    // read below waiting forever instead of returning 0 at the end of the pipe.
    close(out[1]);
    ASSERT_GT(pid, 0);
    char first;
    // Blocks until the first byte of the scene event arrives.
    ASSERT_EQ(read(out[0], &first, 1), 1);
    kill(pid, signal);
    int status;
    // Waits for the death before the log and stderr are read, so both are complete by then.
    waitpid(pid, &status, 0);
    // Closed only now: without a reader, a further write by the child could end it with SIGPIPE
    // instead of the signal under test.
    close(out[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "it dies of the signal, as it would have";
    EXPECT_EQ(WTERMSIG(status), signal);

    const std::vector<fs::path> logs = RunLogs(dir / "state");
    ASSERT_EQ(logs.size(), 1u);
    const std::string log = test::TempDirectory::Read(logs[0]);
    const size_t crash = log.find("fatal signal " + name + ", backtrace:\n");
    ASSERT_NE(crash, std::string::npos) << log;
    // Searched from the crash onwards, because the log's opening line already names the binary in
    // the command and would match by itself.
    EXPECT_NE(log.find(ZUDAV_BINARY, crash), std::string::npos) << "the frames name the executable\n" << log;
    // Compares the whole of stderr, so the crash notice must be the only thing printed, with the
    // path of the very log found above.
    EXPECT_EQ(test::TempDirectory::Read(err), "zudav: crashed (" + name + "); the backtrace is in " + logs[0].string() + "\n");
  }
}

}  // namespace
}  // namespace zudav
