// The built zudav binary, run headless on a scene of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Serialization/Json.h"
#include "support/TempDirectory.h"
#include "support/ZudavProcess.h"

namespace zudav {
namespace {

using test::Outcome;
using test::Zudav;

const std::string kAssets = ZUDAV_TEST_DATA "/runner/Assets";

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
  const std::string prefs = dir / "prefs/prefs.json";
  const Outcome run = Zudav(dir, {"--headless", "--scene", "Start", "--assets", kAssets, "--frames", "6", "--script",
                              dir / "walk.txt", "--watch", "Time.timeScale", "--watch", "Scene.name", "--events",
                              "--bench", "--prefs", prefs, "--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<Json> expected = {
      {{"frame", 0}, {"event", "scene"}, {"name", "Start"}},
      {{"frame", 1}, {"watch", "Box.position"}, {"value", {4.0, 5.0, 6.0}}},
      {{"frame", 2}, {"watch", "Scene.count.AudioSource"}, {"value", 2}},
      {{"frame", 4}, {"watch", "Speaker/AudioSource.enabled"}, {"value", false}},
      {{"frame", 6}, {"watch", "Time.timeScale"}, {"value", 0.5}},
      {{"frame", 6}, {"watch", "Scene.name"}, {"value", "Start"}},
      {{"frame", 6}, {"event", "quit"}},
  };
  ASSERT_EQ(run.lines.size(), expected.size() + 1) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(run.lines[i], expected[i]) << i;
  const Json& bench = run.lines.back()["bench"];
  EXPECT_EQ(bench["frames"], 6);
  for (const char* key : {"mean_us", "p50_us", "p99_us", "max_us"}) EXPECT_TRUE(bench[key].is_number()) << key;
  EXPECT_LE(bench["p50_us"].get<double>(), bench["max_us"].get<double>());
  // The run ended the way quitting does: the preferences were saved.
  EXPECT_EQ(ParseJsonWithComments(test::TempDirectory::Read(prefs)), Json({{"HighBooks", 7}}));
}

TEST(Runner, BadInputEndsWithOneLineAndStatusTwo) {
  test::TempDirectory dir;
  test::TempDirectory::Write(dir / "bad.txt", "# fine\n1 key Spacebar down\n");
  test::TempDirectory::Write(dir / "late.txt", "3 set Nobody/Transform.position [0, 0, 0]\n");
  test::TempDirectory::Write(dir / "speed.txt", "2 set Time.timeScale 3e38\n");
  const std::vector<std::string> headless = {"--headless", "--assets", kAssets, "--prefs", dir / "p.json", "--frames", "5"};
  struct Case {
    std::vector<std::string> arguments;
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> arguments = headless;
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome run = Zudav(dir, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

}  // namespace
}  // namespace zudav
