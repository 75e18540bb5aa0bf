/*
 * Tests the on-screen log console: errors with their beep and fade, the frame rate and key texts,
 * the frame rate cap, and the F3 switch. Console loads a small scene and runs one frame of a
 * quarter second; after that a test logs something and reads the texts. A logged error reaches the
 * text and the sound at once, without a step, while fading, frame rate and keys need frames to
 * pass. The switch hides the texts and not the component, so errors are still taken in while
 * nothing is shown.
 */
#include "Scripts/Debug/DebugScript.h"

#include <gtest/gtest.h>

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Text.h"
#include "Scripts/Debug/LogConsoleSwitch.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// The console as the scenes carry it: the component and its switch on a root that stays active, the
// texts and the warning sound under a child that the switch shows and hides.
constexpr const char* kConsole = R"({"objects": [
  {"id": "console", "components": [
    {"type": "DebugScript", "fpsText": "fps", "keyText": "key", "errorText": "error", "errorSource": "texts"},
    {"type": "LogConsoleSwitch", "console": "texts"}],
   "children": [{"id": "texts", "components": [
      {"type": "AudioSource", "clip": "Sounds/Effects/ErrorBeep.wav", "playOnAwake": false}],
     "children": [
      {"id": "fps", "components": [{"type": "Text"}]},
      {"id": "key", "components": [{"type": "Text"}]},
      {"id": "error", "components": [{"type": "Text", "color": [1, 0.2, 0.2, 0]}]}]}]}]})";
// A quarter is exact in binary, so times summed from such frames carry no rounding error.
constexpr float kDt = 0.25f;

struct Console {
  test::TestWorld world;
  explicit Console(bool shown = true) {
    // Set before loading, as the switch shows or hides the texts by it when the scene starts.
    Application::showLogConsole = shown;
    world.LoadJson(kConsole);
    world.Step(1, kDt);
  }
  // Looked up afresh on each call, so it stays valid after a test loads the scene again.
  Text& text(const std::string& id) { return *world.Object(id).GetComponent<Text>(); }
  DebugScript& script() { return *world.Object("console").GetComponent<DebugScript>(); }
  std::string error() { return script().errorText->text; }
  float alpha() { return script().errorText->color.w; }
  // Counts every sound in the world, which is enough because this scene holds a single audio
  // source.
  size_t beeps() const { return world.sounds().size(); }
  bool shown() { return world.Object("console").GetComponent<LogConsoleSwitch>()->console->activeSelf(); }
};

TEST(DebugScript, OnlyErrorsAndExceptionsReachTheScreen) {
  Console c;
  Log::Warning("a warning");
  Log::Info("a message");
  c.world.Step(1, kDt);
  EXPECT_EQ(c.error(), "");
  EXPECT_EQ(c.alpha(), 0);
  EXPECT_EQ(c.beeps(), 0u);

  Log::Exception("boom");
  EXPECT_EQ(c.error().rfind("boom\n", 0), 0u) << "the message, then its stack trace";
  EXPECT_EQ(c.script().errorText->color, Color(1, 0.2f, 0.2f, 1)) << "opaque, its colour kept";
  EXPECT_EQ(c.beeps(), 1u);
}

TEST(DebugScript, EachErrorReplacesTheLastAndRestartsItsTenSeconds) {
  Console c;
  Log::Error("first");
  Log::Error("second");
  EXPECT_EQ(c.beeps(), 1u) << "the warning still plays, so it is not restarted";
  c.world.StepSeconds(5, kDt);
  EXPECT_GT(c.alpha(), 0);
  Log::Error("third");
  EXPECT_EQ(c.error().rfind("third\n", 0), 0u);
  EXPECT_EQ(c.beeps(), 2u);
  // Counted from the third error: opaque at 9.5 seconds, partly faded at 10.5 and gone at 11.5.
  // Had the first error's time still counted, the text would have faded long before.
  c.world.StepSeconds(9.5f, kDt);
  EXPECT_EQ(c.alpha(), 1) << "ten seconds from the latest error, not the first";
  c.world.StepSeconds(1, kDt);
  EXPECT_GT(c.alpha(), 0);
  EXPECT_LT(c.alpha(), 1);
  c.world.StepSeconds(1, kDt);
  EXPECT_EQ(c.alpha(), 0);

  Log::Error("after the fade");
  EXPECT_EQ(c.alpha(), 1);

  Time::timeScale = 0;  // paused: the error stays
  c.world.StepSeconds(20, kDt);
  EXPECT_EQ(c.alpha(), 1);
}

TEST(DebugScript, AnErrorOfAnySizeIsCutOnScreenAndKeptWholeInTheLog) {
  Console c;
  std::string huge(5000, 'x');
  for (int i = 0; i < 100; ++i) huge += "\nline";
  Log::Error(huge);
  const std::string shown = c.error();
  EXPECT_LE(std::count(shown.begin(), shown.end(), '\n'), DebugScript::kMaxErrorLines);
  // The factor of two leaves room for line breaks and the marks that show a cut.
  EXPECT_LT(shown.size(), 2 * DebugScript::kMaxErrorLines * DebugScript::kMaxErrorLineBytes);
  ASSERT_FALSE(c.world.log().empty());
  EXPECT_EQ(c.world.log().back().message, huge);
}

TEST(DebugScript, CapLinesCutsLongLinesAndManyLinesOnCharacterBoundaries) {
  // The byte limit holds for each line, not the whole text: the first case has 12 bytes against a
  // limit of 10 and stays uncut. Lines beyond the limit are replaced by a single mark. In the ç
  // case the third byte would split a character, so the cut falls back to two bytes.
  const struct {
    const char* text;
    int lines;
    size_t bytes;
    const char* shown;
  } cases[] = {
      {"short\nlines\n", 3, 10, "short\nlines\n"},
      {"abcdefgh", 1, 4, "abcd…"},
      {"a\nb\nc\nd", 2, 4, "a\nb\n…"},
      {"\xC3\xA7\xC3\xA7\xC3\xA7", 1, 3, "\xC3\xA7…"},  // "ççç": no half of a ç
      {"", 2, 4, ""},
  };
  for (const auto& k : cases) EXPECT_EQ(CapLines(k.text, k.lines, k.bytes), k.shown) << k.text;
}

TEST(DebugScript, FrameRateStartsHighSettlesAtTheRealRateAndHoldsWhilePaused) {
  Console c;  // its first frame was a quarter of a second, smoothed from 0
  // Each frame moves the smoothed time a tenth of the way to the real one: 0 + 0.25 / 10 = 0.025
  // seconds, shown as 1 / 0.025 = 40.
  EXPECT_EQ(c.text("fps").text, "40 :FPS") << "ten times the real 4 frames a second";
  test::TestWorld& w = c.world;
  // Loading again starts the smoothing from 0, so the first frame at 60 a second shows about 600.
  w.LoadJson(kConsole);
  w.Step(1);
  const int first = std::stoi(c.text("fps").text);
  EXPECT_NEAR(first, 600, 2);
  // Each frame leaves nine tenths of the gap, so after 300 frames nothing visible of it remains.
  w.Step(300);
  EXPECT_EQ(c.text("fps").text, "60 :FPS");
  Time::timeScale = 0;
  // A long frame while paused would pull the rate down if it were counted.
  w.Step(1, 0.5f);
  EXPECT_EQ(c.text("fps").text, "60 :FPS");
}

TEST(DebugScript, AStartBelowZeroShowsNoRateUntilTheSmoothingMakesSense) {
  test::TestWorld w;
  w.LoadJson(R"({"objects": [{"id": "fps", "components": [{"type": "Text"},
    {"type": "DebugScript", "fpsText": "fps", "deltaTime": -0.15}]}]})");
  const Text& fps = *w.Object("fps").GetComponent<Text>();
  // -0.15 + (0.1 + 0.15) / 10 = -0.125. A time below zero gives no meaningful rate, so the text
  // stays empty.
  w.Step(1, 0.1f);  // smoothed to -0.125: no rate to show
  EXPECT_EQ(fps.text, "");
  w.Step(200, 0.1f);
  EXPECT_EQ(fps.text, "10 :FPS");
}

TEST(DebugScript, ShowsTheLowestKeyPressedAndKeepsItAfterwards) {
  Console c;
  // W goes down first, so the A shown below is chosen by key order and not by which was pressed
  // first.
  c.world.Key(KeyCode::W, true);
  c.world.Key(KeyCode::A, true);
  c.world.Step(1, kDt);
  EXPECT_EQ(c.text("key").text, "A :Input");
  c.world.Key(KeyCode::W, false);
  c.world.Key(KeyCode::A, false);
  c.world.Step(2, kDt);
  EXPECT_EQ(c.text("key").text, "A :Input");
}

TEST(DebugScript, CapsTheFrameRateThroughTheApplicationsOwnSetting) {
  test::TestWorld world;
  // No texts and no audio source are given here: the cap works without them.
  world.LoadJson(R"({"objects": [{"id": "c", "components": [
    {"type": "DebugScript", "limitFramerate": true, "framerate": 30}]}]})");
  world.Step();
  EXPECT_EQ(Application::targetFrameRate, 30);
  EXPECT_EQ(Application::vSyncCount, 0);
}

TEST(LogConsoleSwitch, F3ShowsAndHidesTheConsoleForTheRestOfTheRun) {
  Console c(false);
  EXPECT_FALSE(c.shown());
  Log::Error("unseen");
  EXPECT_EQ(c.beeps(), 0u) << "a hidden console does not beep";
  EXPECT_EQ(c.error().rfind("unseen\n", 0), 0u) << "but it shows the error once opened";

  c.world.Key(KeyCode::F3, true);
  c.world.Step(1, kDt);
  c.world.Key(KeyCode::F3, false);
  c.world.Step(1, kDt);
  EXPECT_TRUE(c.shown());
  // A new scene brings a new switch, so the choice made with F3 must be kept outside the scene.
  c.world.LoadJson(kConsole);
  c.world.Step(1, kDt);
  EXPECT_TRUE(c.shown()) << "the next scene's console is shown too";

  c.world.Key(KeyCode::F3, true);
  c.world.Step(1, kDt);
  EXPECT_FALSE(c.shown());
}

}  // namespace
}  // namespace zudav
