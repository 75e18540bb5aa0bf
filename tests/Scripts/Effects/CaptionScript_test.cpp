// Captions: the line shows who speaks while a captioned clip plays within hearing, and only then.
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// A listener at the origin, a speaker 30 units away, and the HUD's captions line.
const char* kScene = R"({"objects": [
  {"id": "ears", "components": [{"type": "AudioListener"}]},
  {"id": "speaker", "position": [30, 0, 0], "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"id": "hud", "components": [{"type": "Canvas"},
    {"type": "CaptionScript", "captionText": "line", "panel": "panel"}],
   "children": [
    {"id": "panel", "active": false, "components": [{"type": "RectTransform"}]},
    {"id": "line", "components": [{"type": "Text"}]}]}]})";

// The caption files go into a temporary assets folder and the clips are made in memory. The
// speaker stays 30 units from the listener, so a caption's "range" of 20 or 40 alone decides
// whether that distance is within hearing.
class Captions : public ::testing::Test {
 protected:
  void SetUp() override {
    world.UseAssets(assets.path().string());
    Write("Sounds/Line.caption.json", R"({"speaker": "Mr. Velko", "text": "Find my notebooks.",
      "tr": {"speaker": "Bay Velko", "text": "Defterlerimi bul."}})");
    Write("Sounds/Door.caption.json", R"({"text": "[A door opens]", "range": 20})");
    Write("Sounds/Far.caption.json", R"({"text": "[Footsteps]", "range": 40})");
    // Valid JSON with a number where the speaker's name belongs, whereas the next file does not
    // parse at all. The two take different ways to a warning.
    Write("Sounds/Broken.caption.json", R"({"speaker": 3})");
    Write("Sounds/Garbled.caption.json", "{\n\"text\": }");
  }

  void Write(const std::string& file, const std::string& json) { test::TempDirectory::Write(assets / file, json); }

  // A second-long clip named as if it were loaded from `path`.
  std::shared_ptr<AudioClip> Clip(const std::string& path) {
    // 1000 samples at 1000 a second on one channel last one second, which is why the tests step
    // 1.1 s to get past the end.
    auto clip = AudioClip::FromSamples(std::vector<float>(1000, 0.1f), 1, 1000);
    // The path is what ties a clip to its caption: Sounds/Line.wav goes with
    // Sounds/Line.caption.json, and a clip with an empty path gets no line.
    clip->path = path;
    return clip;
  }

  // With true nothing is stored, so the captions are on by default; false stores 0 before the
  // scene loads. The step afterwards gives the scene a frame before a test plays its sound.
  void Start(bool captionsOn) {
    if (!captionsOn) Prefs::SetInt("Captions", 0);
    world.LoadJson(kScene);
    world.Step();
  }

  AudioSource& speaker() { return *world.Object("speaker").GetComponent<AudioSource>(); }
  // The raw text, with the colour markup around the speaker's name and a line break between
  // captions.
  std::string shown() { return world.Object("hud").transform().Find("line")->gameObject().GetComponent<Text>()->text; }
  bool panelShown() { return world.Object("hud").transform().Find("panel")->gameObject().activeSelf(); }

  // Declared before the world and so destroyed after it: the folder is still there while the world
  // shuts down.
  test::TempDirectory assets;
  test::TestWorld world;
};

TEST_F(Captions, ALineShowsItsSpeakerWhileItPlays) {
  Start(true);
  speaker().PlayOneShot(Clip("Sounds/Line.wav"));
  world.Step();
  EXPECT_EQ(shown(), "<color=#ffd24d>Mr. Velko:</color> Find my notebooks.");
  EXPECT_TRUE(panelShown());
  world.StepSeconds(1.1f);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(panelShown());
}

TEST_F(Captions, ShowTheWordsInTheGamesLanguageWhereTheCaptionHasThem) {
  // Stored before the scene is loaded, so the captions have the language from their first frame.
  Prefs::SetString("Language", "tr");
  Start(true);
  speaker().PlayOneShot(Clip("Sounds/Line.wav"));
  world.Step();
  EXPECT_EQ(shown(), "<color=#ffd24d>Bay Velko:</color> Defterlerimi bul.");
}

TEST_F(Captions, OnlySoundsWithinTheirRangeAndLoudEnoughGetACaption) {
  struct Case {
    const char* name;
    const char* clip;
    float volume;
    const char* expected;
  };
  // At 30 units Far (range 40) is heard and Door (range 20) is not. Line gives no range and is
  // shown at full volume in the other tests, so here its volume of 0.01 is what hides it.
  const Case cases[] = {
      {"in range", "Sounds/Far.wav", 1, "[Footsteps]"},
      {"beyond its range", "Sounds/Door.wav", 1, ""},
      {"too quiet to hear", "Sounds/Line.wav", 0.01f, ""},
      {"no caption file", "Sounds/Silent.wav", 1, ""},
      {"made in code", "", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loads the scene afresh for this case, so a caption from the case before cannot be taken for
    // its result.
    Start(true);
    speaker().PlayOneShot(Clip(c.clip), c.volume);
    world.Step();
    EXPECT_EQ(shown(), c.expected);
  }
}

TEST_F(Captions, AreOnInAFreshStoreAndOffOnceThePlayerSwitchesThemOff) {
  // Loaded without Start, to make plain that nothing has been stored under "Captions" yet.
  world.LoadJson(kScene);
  world.Step();
  speaker().PlayOneShot(Clip("Sounds/Line.wav"));
  world.Step();
  EXPECT_NE(shown(), "") << "a store that never held the option shows captions";

  Start(false);
  speaker().PlayOneShot(Clip("Sounds/Line.wav"));
  world.Step();
  EXPECT_EQ(shown(), "") << "a stored choice of none is kept";
}

TEST_F(Captions, StopWithTheirSourceAndStackTheNewestLast) {
  Start(true);
  AudioSource& source = speaker();
  source.clip = Clip("Sounds/Line.wav");
  source.loop = true;
  source.Play();
  // Three times the length of the clip, so the caption has to outlast the ends of the loop.
  world.StepSeconds(3);
  EXPECT_EQ(shown(), "<color=#ffd24d>Mr. Velko:</color> Find my notebooks.") << "a looping line lasts";
  source.PlayOneShot(Clip("Sounds/Far.wav"));
  world.Step();
  EXPECT_EQ(shown(), "<color=#ffd24d>Mr. Velko:</color> Find my notebooks.\n[Footsteps]");
  // Ends the looping clip and the one-shot together, so both lines must go.
  source.Stop();
  world.Step();
  EXPECT_EQ(shown(), "");
}

// A line stays while it is heard: more sounds than lines push out the oldest sound no one says, and
// a played clip's line goes with that clip even while a one-shot keeps the source sounding.
TEST_F(Captions, AVoiceKeepsItsLineWhileHeardAndAStoppedClipLosesItsOwn) {
  // These captions have no speaker, which marks them as sounds that no one says.
  for (const char* sound : {"Knock", "Bell", "Steps"})
    Write(std::string("Sounds/") + sound + ".caption.json", std::string(R"({"text": "[)") + sound + "]\"}");
  Start(true);
  AudioSource& source = speaker();
  source.PlayOneShot(Clip("Sounds/Line.wav"));
  // With the voice this makes four captions in one frame where three lines are shown. Knock, the
  // oldest without a speaker, gives way, although the voice's line is older still.
  for (const char* sound : {"Knock", "Bell", "Steps"}) source.PlayOneShot(Clip(std::string("Sounds/") + sound + ".wav"));
  world.Step();
  EXPECT_EQ(shown(), "<color=#ffd24d>Mr. Velko:</color> Find my notebooks.\n[Bell]\n[Steps]");

  // Lets the one-shots from the first half run out, so the line checked at the end can come only
  // from what is played below.
  world.StepSeconds(1.1f);
  source.clip = Clip("Sounds/Line.wav");
  source.Play();
  world.Step();
  source.Stop();  // as a voice cut short for the next one, said at once
  // There is no step between Stop and this call, so at the next frame the source is sounding
  // again. A caption that merely asked whether its source is playing would keep the stopped line.
  source.PlayOneShot(Clip("Sounds/Far.wav"));
  world.Step();
  EXPECT_EQ(shown(), "[Footsteps]");
}

TEST_F(Captions, ABrokenCaptionFileIsWarnedAboutOnceAndShowsNothing) {
  Start(true);
  for (int i = 0; i < 3; ++i) speaker().PlayOneShot(Clip("Sounds/Broken.wav"));
  world.Step();
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  speaker().PlayOneShot(Clip("Sounds/Garbled.wav"));
  world.Step();
  EXPECT_EQ(shown(), "");
  // The count runs over the whole test: one warning for Broken, played three times, and one for
  // Garbled.
  ASSERT_EQ(world.CountLog(LogType::Warning), 2);
  EXPECT_TRUE(std::any_of(world.log().begin(), world.log().end(), [](const test::LoggedLine& l) {
    return l.message.find("Garbled.caption.json is not used: line 2: syntax error") != std::string::npos;
  }));
}

TEST(CaptionsInTheSchool, TheWelcomeSaidAsTheGameStartsIsShown) {
  test::TestWorld world;
  Prefs::SetInt("Captions", 1);
  world.engine().LoadSceneNow("School");
  world.Step(2);
  // rfind from position 0 that returns 0 is a "starts with" test; the rest of the welcome is left
  // open.
  EXPECT_EQ(world.Object("Captions").GetComponent<Text>()->text.rfind("<color=#ffd24d>Mr. Velko:</color> Hello", 0), 0u);
  EXPECT_TRUE(world.Object("CaptionPanel").activeSelf());
}

// The prize line for the first notebook (7.9 s) shows for as long as it is heard, said as the
// learning game closes, over the welcome and the school's other sounds, and through a pause.
TEST(CaptionsInTheSchool, TheFirstNotebooksLineShowsWhileItIsHeard) {
  test::TestWorld world;
  Prefs::SetInt("Captions", 1);
  Prefs::SetString("CurrentMode", "story");
  world.engine().LoadSceneNow("School");
  world.StepSeconds(2);
  auto& gc = *FindObjectOfType<GameControllerScript>();
  gc.CollectNotebook();
  gc.DeactivateLearningGame(nullptr);
  const std::string prize = "<color=#ffd24d>Mr. Velko:</color> Very good. You found a notebook.";
  // A reference to the component's own string, so the checks below read the current text without
  // looking it up again. It holds as long as this scene stays loaded.
  const std::string& line = world.Object("Captions").GetComponent<Text>()->text;
  struct Check {
    const char* what;
    float wait;  // seconds since the last check
    bool shown;
  };
  // Time heard is the sum of the waits without the pause: 0.1, then 2.3, still 2.3 after three
  // paused seconds, then 7.6, and at last 8.1, which is past the clip's 7.9 s.
  const Check checks[] = {{"at once", 0.1f, true}, {"after 2.3 s", 2.2f, true}, {"paused", 3, true},
                          {"at 7.6 s heard", 5.3f, true}, {"once over", 0.5f, false}};
  for (const Check& c : checks) {
    SCOPED_TRACE(c.what);
    const bool pause = std::string(c.what) == "paused";
    if (pause) gc.PauseGame();
    world.StepSeconds(c.wait);
    if (pause) gc.UnpauseGame();
    // Searched for within the text and not compared whole, since other captions may share the
    // lines with it.
    EXPECT_EQ(line.find(prize) != std::string::npos, c.shown) << line;
  }
}

}  // namespace
}  // namespace zudav
