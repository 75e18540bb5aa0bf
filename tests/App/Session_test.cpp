/*
 * Runs a Session in-process against a temporary file and compares the JSON lines it writes, then
 * checks the frame time summary on known numbers. The session test changes the log echo and the
 * asset root, which are shared by the whole process, and puts both back once the session is gone.
 */
#include "App/Session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Platform/Core/Application.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "support/TempDirectory.h"

namespace zudav {
namespace {

// The lines a session wrote, one JSON value each.
std::vector<Json> Lines(std::FILE* file) {
  // A stream that was written to must be flushed or repositioned before it is read.
  std::fflush(file);
  std::rewind(file);
  std::vector<Json> lines;
  // A line longer than 4095 characters would be split and fail to parse.
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, file)) lines.push_back(Json::parse(buffer));
  return lines;
}

TEST(Session, ReportsLogLinesAndOpenedAddressesInsteadOfOpeningThem) {
  test::TempDirectory dir;
  const std::string assets = Assets::root();
  Options options;
  options.headless = true;
  options.events = true;
  options.scene = "Start";
  options.assets = ZUDAV_TEST_DATA "/runner/Assets";
  options.prefs = dir / "prefs.json";
  std::FILE* out = std::tmpfile();
  Log::SetEchoToStderr(false);
  {
    Session session(options, out);
    session.Frame(0.1f);
    Log::Warning("the door is stuck");
    EXPECT_TRUE(Application::OpenURL("https://example.com/zudav"));
    session.Finish();
  }
  Log::SetEchoToStderr(true);
  Assets::SetRoot(assets);
  const std::vector<Json> expected = {
      {{"frame", 0}, {"event", "scene"}, {"name", "Start"}},
      {{"frame", 1}, {"event", "log"}, {"level", "warning"}, {"message", "the door is stuck"}},
      {{"frame", 1}, {"event", "url"}, {"url", "https://example.com/zudav"}},
      {{"frame", 1}, {"event", "quit"}},
  };
  EXPECT_EQ(Lines(out), expected);
  std::fclose(out);
}

TEST(FrameTimes, SummaryByNearestRank) {
  FrameTimes times;
  // Added from largest to smallest, so the ranks come out right only if the summary orders them:
  // the 50th of 100 is 50, the 99th is 99, and the mean is 5050 / 100.
  for (int i = 100; i >= 1; --i) times.Add(i);
  const JsonLine summary = times.Summary();
  EXPECT_EQ(summary.dump(), R"({"frames":100,"mean_us":50.5,"p50_us":50.0,"p99_us":99.0,"max_us":100.0})");
  EXPECT_EQ(FrameTimes().Summary().dump(), R"({"frames":0})");
}

}  // namespace
}  // namespace zudav
