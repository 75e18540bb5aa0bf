// The options and their first-run defaults, on small scenes and on the game's own menu.
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Prefs/PrefsFile.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Scripts/Language/LanguageOption.h"
#include "Scripts/Menus/DefaultSettingsScript.h"
#include "Scripts/Menus/MenuClicks.h"
#include "Scripts/Menus/UiSettings.h"
#include "Scripts/Player/PlayerScript.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// A menu canvas with its options screen hidden: slider at 300, vibration on, analog movement off.
// The options screen of a menu, which starts hidden (and so cannot be looked up by name).
SceneObject& OptionsScreen(test::TestWorld& world, const std::string& canvas) {
  // Follows the reference held by the canvas's DefaultSettingsScript, which works whether the
  // screen is active or not. The canvas must carry that script with its options set, as nothing is
  // checked here.
  return *world.Object(canvas).GetComponent<DefaultSettingsScript>()->options;
}

// The game's main menu with its options screen open.
void OpenMenuOptions(test::TestWorld& world) {
  // The two frames let the first run store its defaults and show the canvas again before the click
  // needs the button.
  world.engine().LoadSceneNow("MainMenu");
  world.Step(2);
  test::ClickOn(world, "optionsButton");
  world.Step();
}

// The options object starts inactive under a canvas whose script points at it. Its values (300,
// on, off) differ from those the game's own menu stores on a first run (200, off, on).
const char* kOptionsMenu = R"({"objects": [
  {"id": "canvas", "components": [{"type": "Canvas"},
    {"type": "DefaultSettingsScript", "options": "options", "canvas": "canvas"}],
   "children": [
    {"id": "options", "active": false, "components": [
      {"type": "OptionsManager", "slider": "slider", "rumble": "rumble", "analog": "analog"}],
     "children": [
      {"id": "slider", "components": [{"type": "Slider", "minValue": 100, "maxValue": 800, "value": 300}]},
      {"id": "rumble", "components": [{"type": "Toggle", "isOn": true}]},
      {"id": "analog", "components": [{"type": "Toggle", "isOn": false}]}]}]}]})";

TEST(Options, TheFirstRunStoresTheScreensValuesUnseen) {
  test::TestWorld world;
  world.LoadJson(kOptionsMenu);
  Canvas& canvas = *world.Object("canvas").GetComponent<Canvas>();
  for (int frame = 0; frame < 2; ++frame) {
    world.Step();
    // The screen may be active for a frame as long as its canvas is off. The check fails when both
    // are on at the end of a frame, which is when a player would see the options flash up.
    EXPECT_TRUE(!canvas.enabled || !OptionsScreen(world, "canvas").activeSelf()) << "never seen";
  }
  EXPECT_EQ(world.prefs().GetInt("OptionsSet"), 1);
  EXPECT_FLOAT_EQ(world.prefs().GetFloat("MouseSensitivity"), 300);
  EXPECT_EQ(world.prefs().GetInt("Rumble"), 1);
  EXPECT_EQ(world.prefs().GetInt("AnalogMove"), 0);
  EXPECT_FALSE(OptionsScreen(world, "canvas").activeSelf());
  EXPECT_TRUE(canvas.enabled);
}

TEST(Options, TheFirstRunKeepsWhatAStoreWrittenByHandHolds) {
  test::TestWorld world;
  // Both values disagree with the screen's (300 and ticked), and OptionsSet is left out, so this
  // still counts as a first run. An overwrite would show up as 300 or 1.
  world.prefs().SetFloat("MouseSensitivity", 450);
  world.prefs().SetInt("Rumble", 0);
  world.LoadJson(kOptionsMenu);
  world.Step(2);
  EXPECT_EQ(world.prefs().GetInt("OptionsSet"), 1);
  EXPECT_FLOAT_EQ(world.prefs().GetFloat("MouseSensitivity"), 450);
  EXPECT_EQ(world.prefs().GetInt("Rumble"), 0);
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(world.prefs().GetInt("AnalogMove", -1), 0) << "what the store lacks comes from the screen";
}

TEST(Options, ALaterRunShowsTheStoredValuesAndWritesBackTheControls) {
  test::TestWorld world;
  // This mark makes it a later run: the stored values go to the controls, not the other way round.
  world.prefs().SetInt("OptionsSet", 1);
  world.prefs().SetFloat("MouseSensitivity", 450);
  world.prefs().SetInt("Rumble", 0);
  world.prefs().SetInt("AnalogMove", 1);
  world.LoadJson(kOptionsMenu);
  world.Step(2);
  SceneObject& options = OptionsScreen(world, "canvas");
  EXPECT_FALSE(options.activeSelf()) << "the menu does not open its options";
  options.SetActive(true);  // as the Options button does
  world.Step();
  // Each stored value is unlike the one in the scene (300, on, off), so a match means that the
  // controls were filled from the store when the screen became active.
  EXPECT_FLOAT_EQ(world.Object("slider").GetComponent<Slider>()->value(), 450);
  EXPECT_FALSE(world.Object("rumble").GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(world.Object("analog").GetComponent<Toggle>()->isOn());
  // No button saves the options: changing a control is enough, and the store has the new value a
  // frame later.
  world.Object("slider").GetComponent<Slider>()->SetValue(620);
  world.Object("rumble").GetComponent<Toggle>()->SetIsOn(true);
  world.Step();
  EXPECT_FLOAT_EQ(world.prefs().GetFloat("MouseSensitivity"), 620);
  EXPECT_EQ(world.prefs().GetInt("Rumble"), 1);
}

TEST(Options, AMouseSliderRaisesASensitivityBelow100To200) {
  // The limit lies at exactly 100: 99.5 is raised, 100 is kept. A value below it goes to 200, not
  // to the nearest allowed one, so 99.5 ends up higher than a stored 150.
  const std::pair<float, float> cases[] = {{0, 200}, {50, 200}, {99.5f, 200}, {100, 100}, {150, 150}};
  for (auto [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    test::TestWorld world;
    world.prefs().SetFloat("MouseSensitivity", stored);
    // The slider starts at 700, which no case expects, so the value read back must have come from
    // the store.
    world.LoadJson(R"({"objects": [{"id": "slider", "components": [
      {"type": "Slider", "minValue": 0, "maxValue": 800, "value": 700},
      {"type": "MouseSliderScript", "slider": "slider"}]}]})");
    world.Step();
    EXPECT_FLOAT_EQ(world.prefs().GetFloat("MouseSensitivity"), expected);
    EXPECT_FLOAT_EQ(world.Object("slider").GetComponent<Slider>()->value(), expected);
  }
}

TEST(Options, TheMenuStoresTheDefaultsAndTheGameThenTurnsWithTheMouse) {
  test::TestWorld world;
  world.engine().LoadSceneNow("MainMenu");
  world.Step(2);
  EXPECT_EQ(world.prefs().GetInt("OptionsSet"), 1);
  EXPECT_FLOAT_EQ(world.prefs().GetFloat("MouseSensitivity"), 200);
  EXPECT_EQ(world.prefs().GetInt("Rumble"), 0);
  EXPECT_EQ(world.prefs().GetInt("AnalogMove"), 1) << "so the arrow keys and the left stick walk";
  for (const char* key : {"MasterVolume", "MusicVolume", "EffectsVolume"}) EXPECT_FLOAT_EQ(world.prefs().GetFloat(key), 1) << key;
  // Zero is the expected value here, so the fallback is -1; otherwise a missing key would pass as
  // well.
  for (const char* key : {"Fullscreen", "FrameRateCap"}) EXPECT_EQ(world.prefs().GetInt(key, -1), 0) << key;
  EXPECT_EQ(world.prefs().GetInt("Captions", -1), 1) << "captions are on at first";
  EXPECT_FALSE(OptionsScreen(world, "Menu").activeSelf());
  test::StartStory(world);
  world.Step(2);
  // The lookup of the player below needs the school, so the test stops here if the story did not
  // start.
  ASSERT_EQ(world.scene().name(), "School");
  Transform& player = world.Object("Player").transform();
  const float before = player.eulerAngles().y;
  world.Axis("Mouse X", 0.01f);  // 2 degrees a frame at 200
  world.Step(5);
  // Five frames of 2 degrees make 10. DeltaAngle takes the short way round, so a turn from 355 to
  // 5 degrees still counts as 10 and not as -350.
  EXPECT_NEAR(math::DeltaAngle(before, player.eulerAngles().y), 10, 0.01f);
}

// Captions came to be on at first after players had stored their options: a store from before
// keeps what it says, and one that never held the key gets them on.
TEST(Options, AStoredCaptionsChoiceStaysAndAMissingOneIsOn) {
  // Here -1 stands for a store without the key, which the line that sets it skips.
  for (const int stored : {0, 1, -1}) {
    test::TestWorld world;
    world.prefs().SetInt("OptionsSet", 1);
    if (stored >= 0) world.prefs().SetInt("Captions", stored);
    world.engine().LoadSceneNow("MainMenu");
    world.Step(2);
    test::ClickOn(world, "optionsButton");
    world.Step(2);
    // Both -1 and 1 give true, so a missing key counts as on, and 0 alone gives false. The next
    // check compares the same result as 1 or 0 with the store, so the missing key must also have
    // been written by now.
    EXPECT_EQ(world.Object("Captions").GetComponent<Toggle>()->isOn(), stored != 0) << stored;
    EXPECT_EQ(world.prefs().GetInt("Captions", -1), stored != 0) << stored;
  }
}

TEST(Options, AStoreEditedByHandGivesTheDefaultsWithOneWarning) {
  test::TestWorld world;
  // With the mark set this is no first run, so the values must be mended by a check of the store
  // itself and not by the storing of first-run defaults.
  world.prefs().SetInt("OptionsSet", 1);
  world.prefs().SetString("MouseSensitivity", "fast");
  world.prefs().SetFloat("MasterVolume", 7);
  world.prefs().SetString("MusicVolume", "loud");
  world.prefs().SetInt("EffectsVolume", 0);  // a whole number where a float belongs is that number
  world.prefs().SetInt("UiSize", 9);
  // A float where a whole number belongs is of the wrong kind, even when it is 0, so captions go
  // back to their default of 1. The other way round, as with EffectsVolume above, the number is
  // taken.
  world.prefs().SetFloat("Captions", 0);
  world.prefs().SetString("AnalogMove", "yes");
  world.prefs().SetInt("FrameRateCap", -30);
  world.engine().LoadSceneNow("MainMenu");
  world.Step(2);
  // Seven of the values set above are bad, by kind or by range, yet they share one warning.
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  EXPECT_FLOAT_EQ(world.prefs().GetFloat("MouseSensitivity"), 200);
  EXPECT_FLOAT_EQ(world.prefs().GetFloat("MasterVolume"), 1);
  EXPECT_FLOAT_EQ(world.prefs().GetFloat("MusicVolume"), 1);
  // Read as a whole number, the 0 is still there: it was neither replaced by the default of 1 nor
  // rewritten as a float.
  EXPECT_EQ(world.prefs().GetInt("EffectsVolume", -1), 0);
  EXPECT_EQ(world.prefs().GetInt("UiSize", -1), 0);
  EXPECT_EQ(world.prefs().GetInt("Captions", -1), 1);
  EXPECT_EQ(world.prefs().GetInt("AnalogMove"), 1);
  EXPECT_EQ(world.prefs().GetInt("FrameRateCap", -1), 0);

  // Opening the screen reads the store again through its controls, so a value that was left bad
  // would show here or raise a second warning.
  test::ClickOn(world, "optionsButton");
  world.Step();
  EXPECT_FLOAT_EQ(world.Object("MouseSensitivity").GetComponent<Slider>()->value(), 200);
  EXPECT_FLOAT_EQ(world.Object("EffectsVolume").GetComponent<Slider>()->value(), 0);
  EXPECT_TRUE(world.Object("Analog movement").GetComponent<Toggle>()->isOn());
  EXPECT_EQ(world.CountLog(LogType::Warning), 1) << "the mended store is not warned about again";
}

// A file edited by hand names itself in the warning, and is kept as it was beside it before the
// mended values are saved over it.
TEST(Options, AFileEditedByHandIsCopiedAsideAndNamed) {
  // Two kinds of damage are covered: numbers out of range (99, -5, 7) and text in place of a
  // number. The fallback is a float so that one field can hold both whole and fractional defaults.
  const struct {
    const char* text;
    const char* key;
    float fallback;
  } cases[] = {{R"({"Difficulty": 99})", "Difficulty", 1}, {R"({"Difficulty": "hard"})", "Difficulty", 1},
               {R"({"TouchSize": -5})", "TouchSize", 1}, {R"({"TouchOpacity": 7})", "TouchOpacity", 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    test::TestWorld world;
    test::TempDirectory dir;
    const std::string path = dir / "prefs.json";
    // The damaged text has to be in place before the scene loads, since the menu checks the store
    // as it starts.
    test::TempDirectory::Write(path, c.text);
    Prefs::Use(std::make_unique<PrefsFile>(path));
    world.engine().LoadSceneNow("MainMenu");
    world.Step(2);
    // This has to stop the test on failure: the next line takes the last log entry, and an empty
    // log has none.
    ASSERT_EQ(world.CountLog(LogType::Warning), 1);
    const std::string& message = world.log().back().message;
    EXPECT_NE(message.find(c.key), std::string::npos) << message;
    EXPECT_NE(message.find("copied to " + path + ".corrupt"), std::string::npos) << message;
    EXPECT_EQ(test::TempDirectory::Read(path + ".corrupt"), c.text) << "kept as it was";
    // Reads the value whichever kind it was stored as: the whole number is the fallback for the
    // float. If the key is missing as both, the result is -1, which matches no case.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(c.key, Prefs::GetInt(c.key, -1)), c.fallback);
  }
}

TEST(Options, VolumesWindowAndFrameCapTakeEffectAsTheyChange) {
  {
    // The inner scope ends this world before the second one is made, so the two do not run side by
    // side.
    test::TestWorld world;
    OpenMenuOptions(world);
    world.Object("MusicVolume").GetComponent<Slider>()->SetValue(0.25f);
    world.Object("Fullscreen").GetComponent<Toggle>()->SetIsOn(true);
    // The slider holds a position in a list of caps, not a rate: position 2 stands for 60 frames a
    // second, and the store gets the 60.
    world.Object("FrameRateCap").GetComponent<Slider>()->SetValue(2);
    world.Step();
    EXPECT_FLOAT_EQ(world.engine().Get<AudioMixer>().volumes().music, 0.25f);
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(Application::vSyncCount, 0);
    EXPECT_EQ(world.prefs().GetInt("FrameRateCap"), 60);
    EXPECT_EQ(world.Object("frameRateValue").GetComponent<Text>()->text, "60 fps");
    // Screen's values are static and outlast the world, so without this the tests that follow
    // would start in fullscreen.
    Screen::fullScreen = false;
  }

  // A new run of the menu shows what was stored.
  test::TestWorld again;
  again.prefs().SetInt("OptionsSet", 1);
  again.prefs().SetFloat("MusicVolume", 0.25f);
  again.prefs().SetInt("FrameRateCap", 60);
  again.engine().LoadSceneNow("MainMenu");
  again.Step(2);
  // Checked before the options are opened: the stored volume must reach the mixer without the
  // screen's help.
  EXPECT_FLOAT_EQ(again.engine().Get<AudioMixer>().volumes().music, 0.25f) << "applied as the scene starts";
  test::ClickOn(again, "optionsButton");
  again.Step();
  EXPECT_FLOAT_EQ(again.Object("MusicVolume").GetComponent<Slider>()->value(), 0.25f);
  // The way back from rate to position: a stored 60 puts the slider at 2. The check after it makes
  // sure that showing the screen does not store the position in place of the rate.
  EXPECT_FLOAT_EQ(again.Object("FrameRateCap").GetComponent<Slider>()->value(), 2);
  EXPECT_EQ(again.prefs().GetInt("FrameRateCap"), 60);
}

// The window takes a second to find fullscreen refused; the game then unticks the option and says
// so once, and no later scene asks again.
TEST(Options, FullscreenThatWasRefusedIsUntickedAndToldOnce) {
  test::TestWorld world;
  OpenMenuOptions(world);
  Toggle& box = *world.Object("Fullscreen").GetComponent<Toggle>();
  box.SetIsOn(true);
  world.Step();
  ASSERT_TRUE(Screen::fullScreen);
  // The notice's back is hidden at first and so cannot be looked up by name. It is reached through
  // its parent, which is active.
  SceneObject& notice = world.Object("WindowNotice").transform().Find("windowNoticeBack")->gameObject();
  EXPECT_FALSE(notice.activeSelf());

  Screen::fullScreen = false;  // as the window does when refused
  ++Screen::fullScreenRefusals;
  world.Step();
  EXPECT_FALSE(box.isOn());
  // The stored choice has to change along with the box, or the next scene would read it and ask
  // for fullscreen again.
  EXPECT_EQ(world.prefs().GetInt("Fullscreen"), 0);
  EXPECT_FALSE(Screen::fullScreen);
  EXPECT_TRUE(notice.activeSelf());
  // Looks the notice up anew on each call, because loading a scene replaces its objects and the
  // reference taken above does not outlive that.
  const auto noticeShown = [&] {
    return world.Object("WindowNotice").transform().Find("windowNoticeBack")->gameObject().activeSelf();
  };
  // The notice's time runs on across the scene change. After 3 s in the first scene and about 2.5
  // s in the second it is still shown, and a second later it is gone; a count begun again at the
  // load would have only some 3.5 s behind it by then.
  world.StepSeconds(3);
  world.engine().LoadSceneNow("MainMenu");
  world.Step();
  EXPECT_TRUE(noticeShown()) << "said on in the next scene";
  world.StepSeconds(2.5f);
  EXPECT_TRUE(noticeShown());
  world.StepSeconds(1);
  EXPECT_FALSE(noticeShown());

  for (const char* scene : {"MainMenu", "School"}) {
    SCOPED_TRACE(scene);
    world.engine().LoadSceneNow(scene);
    world.Step(2);
    EXPECT_FALSE(Screen::fullScreen) << "not asked for again";
    EXPECT_FALSE(noticeShown());
  }
}

// An interface canvas scaled for 1280x720, with one element the height option moves and one it does not.
const char* kInterface = R"({"objects": [
  {"id": "hud", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1280, 720]},
    {"type": "UiManager", "normScaler": "hud", "transforms": ["moved"]}],
   "children": [
    {"id": "moved", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "size": [50, 50]}]},
    {"id": "kept", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "size": [50, 50]}]}]}]})";

TEST(Options, TheInterfaceSizeSetsTheReferenceResolution) {
  // Sizes 1 to 4 each have their own resolution, and a smaller one makes the interface larger on
  // the same screen. Both 0 and 5, which is past the last size, give the 1280x720 that the scene
  // was written with.
  const std::pair<int, Vector2> cases[] = {
      {0, {1280, 720}}, {1, {640, 480}}, {2, {800, 600}}, {3, {900, 720}}, {4, {1024, 720}}, {5, {1280, 720}}};
  for (auto [size, resolution] : cases) {
    SCOPED_TRACE(size);
    test::TestWorld world;
    // The size is set before the scene loads, and each case gets a world of its own, so no
    // resolution carries over from the case before.
    world.prefs().SetInt("UiSize", size);
    world.LoadJson(kInterface);
    world.Step();
    EXPECT_EQ(world.Object("hud").GetComponent<CanvasScaler>()->referenceResolution, resolution);
  }
}

TEST(Options, TheInterfaceHeightRaisesTheListedElementsInWholePixels) {
  struct Case {
    int height;
    int screenHeight;
    float raised;  // pixels
  };
  // Height 1 raises by an eighth of the screen's height and 2 by a quarter, with the fraction
  // dropped: 1081 / 8 is 135.125 and gives 135, 1083 / 4 is 270.75 and gives 270. Height 0 and the
  // out-of-range 3 raise nothing.
  const Case cases[] = {{1, 1080, 135}, {1, 1081, 135}, {2, 1080, 270}, {2, 1083, 270}, {0, 1080, 0}, {3, 1080, 0}};
  // The screen's size is static, so it is put back at the end for the tests that follow.
  const int savedWidth = Screen::width, savedHeight = Screen::height;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " on " << c.screenHeight);
    Screen::width = 1920;
    Screen::height = c.screenHeight;
    test::TestWorld world;
    world.prefs().SetInt("UiHeight", c.height);
    world.prefs().SetInt("UiSize", 1);  // a scale other than 1, so units and pixels differ
    world.LoadJson(kInterface);
    world.Step();
    // Both elements have the same position and size in the scene, so the difference between their
    // lower edges is the raise alone, in screen pixels.
    const float moved = world.Object("moved").GetComponent<RectTransform>()->screenRect().min.y;
    const float kept = world.Object("kept").GetComponent<RectTransform>()->screenRect().min.y;
    // The tolerance is far below an eighth of a pixel, so a raise of 135.125 that was not cut to
    // whole pixels would fail.
    EXPECT_NEAR(moved - kept, c.raised, 1e-3f);
  }
  Screen::width = savedWidth;
  Screen::height = savedHeight;
}

TEST(Options, TheSchoolsInterfaceFollowsTheSizeAndHeight) {
  test::TestWorld world;
  world.prefs().SetInt("UiSize", 3);
  world.prefs().SetInt("UiHeight", 2);
  world.engine().LoadSceneNow("School");
  world.Step(2);
  EXPECT_EQ(world.Object("HUD").GetComponent<CanvasScaler>()->referenceResolution, Vector2(900, 720));
  const Rect stamina = world.Object("Stamina").GetComponent<RectTransform>()->screenRect();
  // Height 2 raises by a quarter of the screen, in pixels and by whole-number division. The 16 is
  // in canvas units, so it is multiplied by the scale factor first. On a screen 1080 high the
  // raise is 270 pixels.
  EXPECT_NEAR(stamina.min.y, Screen::height / 4 + 16 * world.Object("HUD").GetComponent<Canvas>()->scaleFactor(), 1);
}

// The interface options, restored when the screen is shown (here, as the scene loads).
const char* kInterfaceOptions = R"({"objects": [
  {"id": "ui", "components": [
    {"type": "UiSettings", "sAuto": "sAuto", "sXLarge": "sXLarge", "sLarge": "sLarge", "sMed": "sMed",
     "sSmall": "sSmall", "hLow": "hLow", "hMed": "hMed", "hHigh": "hHigh"},
    {"type": "OnAwakeTrigger", "OnEnableEvent": [{"target": "ui", "call": "UiSettings.RestoreState"}]}],
   "children": [
    {"id": "sAuto", "components": [{"type": "Toggle", "isOn": false}]},
    {"id": "sXLarge", "components": [{"type": "Toggle", "isOn": false}]},
    {"id": "sLarge", "components": [{"type": "Toggle", "isOn": false}]},
    {"id": "sMed", "components": [{"type": "Toggle", "isOn": false}]},
    {"id": "sSmall", "components": [{"type": "Toggle", "isOn": false}]},
    {"id": "hLow", "components": [{"type": "Toggle", "isOn": false}]},
    {"id": "hMed", "components": [{"type": "Toggle", "isOn": false}]},
    {"id": "hHigh", "components": [{"type": "Toggle", "isOn": false}]}]}]})";

TEST(Options, TheInterfaceOptionsRestoreAndStoreTheirToggles) {
  test::TestWorld world;
  world.prefs().SetInt("UiSize", 2);
  // Every toggle in the scene starts off, so one that is on after the load was turned on by
  // RestoreState.
  world.prefs().SetInt("UiHeight", 7);  // out of range: no height toggle
  world.LoadJson(kInterfaceOptions);
  world.Step();
  auto on = [&](const char* id) { return world.Object(id).GetComponent<Toggle>()->isOn(); };
  EXPECT_TRUE(on("sLarge"));
  for (const char* id : {"sAuto", "sXLarge", "sMed", "sSmall", "hLow", "hMed", "hHigh"}) EXPECT_FALSE(on(id)) << id;

  UiSettings& settings = *world.Object("ui").GetComponent<UiSettings>();
  // This was the one size toggle on, so now neither the sizes nor the heights have a choice to
  // store.
  world.Object("sLarge").GetComponent<Toggle>()->SetIsOn(false);
  // Nothing in this scene is wired to call UpdateState, so the test calls it after changing the
  // toggles.
  settings.UpdateState();
  EXPECT_EQ(world.prefs().GetInt("UiSize"), 2) << "no size toggle on: the size stays";
  // The out-of-range height is left as it is as well, not replaced by a default.
  EXPECT_EQ(world.prefs().GetInt("UiHeight"), 7);
  // Two size toggles on at once: sMed stands for 3 and sSmall for 4, and the one checked first
  // wins.
  world.Object("sMed").GetComponent<Toggle>()->SetIsOn(true);
  world.Object("sSmall").GetComponent<Toggle>()->SetIsOn(true);
  world.Object("hHigh").GetComponent<Toggle>()->SetIsOn(true);
  settings.UpdateState();
  EXPECT_EQ(world.prefs().GetInt("UiSize"), 3) << "the first toggle on";
  EXPECT_EQ(world.prefs().GetInt("UiHeight"), 2);
}

TEST(Options, TheDifficultyButtonNamesTheStoredLevelAndTakesTheNextOnAClick) {
  test::TestWorld world;
  // Starting at the last level makes the first click the one that wraps round, from 2 to 0.
  world.prefs().SetInt("Difficulty", 2);
  world.engine().LoadSceneNow("MainMenu");
  world.Step(2);
  test::ClickOn(world, "optionsButton");
  world.Step();
  auto label = [&] { return world.Object("difficultyLabel").GetComponent<Text>()->text; };
  EXPECT_EQ(label(), "Hard");
  // The levels in the order the clicks reach them, ending where the test began.
  const std::pair<int, const char*> after[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
  for (const auto& [level, name] : after) {
    // A click takes three frames, the last of them after the release, so the level and the label
    // can be checked at once.
    test::ClickOn(world, "difficulty");
    EXPECT_EQ(world.prefs().GetInt("Difficulty"), level);
    EXPECT_EQ(label(), name);
  }
}

// The sensitivity slider says its value, in the menu and over a paused game; the pause menu's
// options leave the game paused, say nothing of the language (choosing one reloads the scene) and
// lead back to the pause menu, and the player turns at the new speed from then on.
TEST(Options, ThePauseMenuOffersTheOptionsWhichApplyOnTheWayBack) {
  test::TestWorld world;
  OpenMenuOptions(world);
  EXPECT_EQ(world.Object("sensitivityValue").GetComponent<Text>()->text, "200");

  world.engine().LoadSceneNow("School");
  world.Step(2);
  world.Key(KeyCode::Escape, true);
  world.Step();
  world.Key(KeyCode::Escape, false);
  world.Step();
  test::ClickOn(world, "pauseOptionsButton");
  world.Step();
  // Hidden objects are not found by name, so a null result here and below means that the screen is
  // closed.
  ASSERT_NE(FindObject("Options"), nullptr);
  EXPECT_EQ(FindObject("PauseMenu"), nullptr);
  EXPECT_EQ(Time::timeScale, 0) << "the game stays paused";
  EXPECT_EQ(FindObjectOfType<LanguageOption>(), nullptr);
  world.Object("MouseSensitivity").GetComponent<Slider>()->SetValue(400);
  // Frames still run while the time scale is 0, so the slider's text has to follow even though the
  // game's time stands still.
  world.Step();
  EXPECT_EQ(world.Object("sensitivityValue").GetComponent<Text>()->text, "400");
  test::ClickOn(world, "optionsScreenBack");
  world.Step();
  EXPECT_EQ(FindObject("Options"), nullptr);
  EXPECT_NE(FindObject("PauseMenu"), nullptr) << "back to the pause menu";
  // The game has not been resumed yet at this point: the player must have the new speed once the
  // options close, not only when play goes on.
  EXPECT_FLOAT_EQ(FindObjectOfType<PlayerScript>()->mouseSensitivity, 400);
}

}  // namespace
}  // namespace zudav
