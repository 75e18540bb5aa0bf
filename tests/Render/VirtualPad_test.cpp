// A gamepad playing the game in a window, from the menu to the pause menu. The machines that run
// the tests have no pad, so SDL's virtual one stands in (the runner's pad lines): the game hears
// it through the same SDL pad events as a real one.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "support/TempDirectory.h"
#include "support/ZudavProcess.h"

namespace zudav {
namespace {

// Taps a pad button over two frames.
std::string Tap(int frame, const std::string& button) {
  return std::to_string(frame) + " pad button " + button + " down\n" + std::to_string(frame + 2) + " pad button " +
         button + " up\n";
}

TEST(VirtualPad, PlaysTheMenusWalksTurnsTakesUsesAndPauses) {
  test::TempDirectory dir;
  // Paced to 60 frames a second, so that a frame lasts at least 1/60 s however fast the machine:
  // the distances below are lower bounds.
  test::TempDirectory::Write(dir / "prefs.json", R"({"FrameRateCap": 60, "OptionsSet": 1})");
  const std::string pickup = "[-115, 4, 71]";  // 4 units before the energy bar, which lies north
  test::TempDirectory::Write(
      dir / "pad.script",
      "5 pad axis lefty 0\n" +                      // plugged in
          Tap(20, "dpdown") + Tap(30, "dpdown") +  // the title, then Story
          Tap(40, "a") +                           // Story asks for a level, Easy chosen at first
          Tap(46, "dpdown") + Tap(52, "a") +       // Normal
          "80 watch Scene.name\n"
          "99 watch Player/Transform.position\n"
          "100 pad axis lefty -1\n"  // forward: SDL's y points down
          "160 pad axis lefty 0\n"
          "161 watch Player/Transform.position\n"
          "170 set Player/Transform.position " + pickup + "\n" + Tap(180, "a") +
          "190 watch \"Game Controller/GameControllerScript.item\"\n"
          "195 set Player/PlayerScript.stamina 10\n" + Tap(200, "b") +
          "210 watch \"Game Controller/GameControllerScript.item\"\n"
          "210 watch Player/PlayerScript.stamina\n"
          "219 watch Player/Transform.eulerAngles\n"
          "220 pad axis rightx 1\n"
          "250 pad axis rightx 0\n"
          "251 watch Player/Transform.eulerAngles\n" + Tap(260, "start") +
          "270 watch Time.timeScale\n" + Tap(280, "start") + "290 watch Time.timeScale\n");
  const test::Outcome run = test::Zudav(dir, {"--scene", "MainMenu", "--size", "640x360", "--frames", "300", "--script",
                                              dir / "pad.script", "--prefs", dir / "prefs.json", "--seed", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::map<std::pair<int, std::string>, Json> seen;
  for (const Json& line : run.lines)
    if (line.contains("watch")) seen[{line["frame"].get<int>(), line["watch"].get<std::string>()}] = line["value"];
  const auto at = [&](int frame, const std::string& path) { return seen.at({frame, path}); };

  ASSERT_EQ(at(80, "Scene.name"), "School") << "the d-pad selects Story and Normal, and A starts it";
  const Json before = at(99, "Player/Transform.position"), after = at(161, "Player/Transform.position");
  EXPECT_GT(after[2].get<float>() - before[2].get<float>(), 5) << "the left stick walks forward";
  EXPECT_EQ(at(190, "Game Controller/GameControllerScript.item")[0], 1) << "A takes the energy bar aimed at";
  EXPECT_EQ(at(210, "Game Controller/GameControllerScript.item")[0], 0) << "B uses it";
  EXPECT_GE(at(210, "Player/PlayerScript.stamina").get<float>(), 100) << "and the bar is full again";
  const float turned = std::remainder(at(251, "Player/Transform.eulerAngles")[1].get<float>() -
                                          at(219, "Player/Transform.eulerAngles")[1].get<float>(), 360.0f);
  EXPECT_GT(turned, 10) << "the right stick turns to the right";
  EXPECT_EQ(at(270, "Time.timeScale"), 0) << "Start pauses";
  EXPECT_EQ(at(290, "Time.timeScale"), 1) << "and Start again plays on";
}

}  // namespace
}  // namespace zudav
