/*
 * Drives a small menu with real pointer clicks and checks what its buttons do to scenes, screens,
 * the cursor, the selection and the running application. The menu is built from the JSON in kMenu,
 * where UnityEvent-like bindings name a target and a registered operation. Each click goes from a
 * canvas point through Pixel to ClickAt, then through the EventSystem to the bound component.
 * SetUp prepares the assets, the link opener and a locked cursor before the scene loads, because
 * the menu acts on the cursor as it starts.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Text.h"
#include "Scripts/Menus/MenuClicks.h"
#include "Scripts/Menus/UIController.h"
#include "support/TestWorld.h"

namespace zudav {

// Notes the calls that a scene binds to it.
struct MenuTestProbe : Component {
  // Kept in order of arrival and never cleared, so a test can check both how often an event fired
  // and with what argument.
  std::vector<std::string> heard;
  void Heard(std::string what) { heard.push_back(std::move(what)); }
};
// Registration lets the JSON create the component by its type name and bind "MenuTestProbe.Heard"
// with a text argument. It must be in place before a scene that uses those names is loaded.
ZUDAV_REGISTER(MenuTestProbe) { Register<MenuTestProbe>("MenuTestProbe").Operation("Heard", &MenuTestProbe::Heard); }

namespace {

// A main menu on a 1280x720 canvas over the default 1280x720 screen: canvas units are pixels, and
// canvas point (x, y) from the centre is pixel (640 + x, 360 + y). Buttons are 200 x 40.
const char* kMenu = R"({"objects": [
  {"id": "events", "components": [{"type": "EventSystem"}]},
  {"id": "probe", "components": [{"type": "MenuTestProbe"}]},
  {"id": "canvas", "components": [
    {"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1280, 720]}, {"type": "CursorControllerScript"},
    {"type": "UIController", "cc": "canvas", "unlockOnStart": true, "uiControlEnabled": true, "dummyButtonPC": "dummy"}],
   "children": [
    {"id": "dummy", "components": [{"type": "RectTransform", "size": [1, 1]}, {"type": "Image"}, {"type": "Button"}]},
    {"id": "main", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
      {"type": "MenuController", "uc": "canvas", "dummyButtonPC": "mainDummy"}],
     "children": [
      {"id": "mainDummy", "components": [{"type": "RectTransform", "size": [1, 1]}, {"type": "Image"}, {"type": "Button"}]},
      {"id": "story", "components": [
        {"type": "RectTransform", "anchoredPosition": [-300, 200], "size": [200, 40]}, {"type": "Image"},
        {"type": "StartButton", "currentMode": 0, "LoadScene": "Next"},
        {"type": "Button", "onClick": [{"target": "story", "call": "StartButton.StartGame"}]}]},
      {"id": "endless", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 200], "size": [200, 40]}, {"type": "Image"},
        {"type": "StartButton", "currentMode": 1, "LoadScene": "Next"},
        {"type": "Button", "onClick": [{"target": "endless", "call": "StartButton.StartGame"}]}]},
      {"id": "options", "components": [
        {"type": "RectTransform", "anchoredPosition": [300, 200], "size": [200, 40]}, {"type": "Image"},
        {"type": "Button"}, {"type": "BasicButtonScript", "screen": "optionsScreen"}]},
      {"id": "label", "components": [
        {"type": "RectTransform", "anchoredPosition": [-300, 0], "size": [200, 40]}, {"type": "Text", "text": "Exit"}]},
      {"id": "exit", "components": [
        {"type": "RectTransform", "anchoredPosition": [-300, 100], "size": [200, 40]}, {"type": "Image"},
        {"type": "ExitButtonScript"}, {"type": "TextUnderliner", "text": "label"},
        {"type": "MouseoverScript",
         "mouseOver": [{"target": "exit", "call": "TextUnderliner.Underline"}],
         "mouseLeave": [{"target": "exit", "call": "TextUnderliner.Ununderline"}]},
        {"type": "Button", "onClick": [{"target": "exit", "call": "ExitButtonScript.ExitGame"}]}]},
      {"id": "link", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 100], "size": [200, 40]}, {"type": "Image"},
        {"type": "SocialMediaScript", "Link": "https://example.org/zudav"},
        {"type": "Button", "onClick": [{"target": "link", "call": "SocialMediaScript.OpenLink"}]}]},
      {"id": "badLink", "components": [
        {"type": "RectTransform", "anchoredPosition": [300, 100], "size": [200, 40]}, {"type": "Image"},
        {"type": "SocialMediaScript", "Link": "file:///etc/passwd"},
        {"type": "Button", "onClick": [{"target": "badLink", "call": "SocialMediaScript.OpenLink"}]}]},
      {"id": "secret", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -100], "size": [200, 40]}, {"type": "Image"},
        {"type": "SecretScript"}, {"type": "Button", "onClick": [{"target": "secret", "call": "SecretScript.LoadScene"}]}]},
      {"id": "home", "components": [
        {"type": "RectTransform", "anchoredPosition": [300, -100], "size": [200, 40]}, {"type": "Image"},
        {"type": "AnaMenuyeDondurucu"},
        {"type": "Button", "onClick": [{"target": "home", "call": "AnaMenuyeDondurucu.Tiklama"}]}]},
      {"id": "control", "components": [
        {"type": "RectTransform", "anchoredPosition": [-300, -200], "size": [200, 40]}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "canvas", "call": "UIController.DisableControl"}]}]}
    ]},
    {"id": "optionsScreen", "active": false, "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, {"type": "Image"},
      {"type": "MenuController", "uc": "canvas", "dummyButtonPC": "optionsDummy"},
      {"type": "OnAwakeTrigger", "OnEnableEvent": [{"target": "probe", "call": "MenuTestProbe.Heard", "arg": "options shown"}]}],
     "children": [
      {"id": "optionsDummy", "components": [{"type": "RectTransform", "size": [1, 1]}, {"type": "Image"}, {"type": "Button"}]},
      {"id": "back", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -300], "size": [200, 40]}, {"type": "Image"},
        {"type": "Button"}, {"type": "BackButtonScript", "screen": "optionsScreen"}]}
    ]}
  ]}
]})";

// Turns a canvas point, measured from the centre, into a screen pixel. The story button at (-300,
// 200) becomes pixel (340, 560).
Vector2 Pixel(float x, float y) { return {640 + x, 360 + y}; }

struct MenuNavigationTest : ::testing::Test {
  test::TestWorld world;
  std::vector<std::string> opened;

  void SetUp() override {
    world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
    // Records addresses instead of opening a browser. The function holds a pointer to this fixture
    // and writes to its `opened` list.
    Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    // The opposite of what the menu should leave behind. Starting from a free, visible cursor
    // would let the cursor test pass even if the menu did nothing.
    Input::SetLockState(CursorLockMode::Locked);
    Input::SetCursorVisible(false);
    world.LoadJson(kMenu, "Menu");
    // One frame runs the components' start code, which the clicks rely on.
    world.Step();
  }
  void Click(Vector2 at) { test::ClickAt(world, at); }
  // Null when nothing is selected; callers compare the pointer and do not read through it.
  SceneObject* Selected() { return EventSystem::current()->currentSelectedGameObject(); }
  // Looks at the object's own flag, not at its parents, and takes the first object with that name.
  bool Active(const char* name) {  // the object may be inactive, which the world's lookup skips
    for (auto& o : world.scene().objects())
      if (o->name == name) return o->activeSelf();
    // A misspelt name is reported as a failure of its own; otherwise the false below would satisfy
    // a check that a screen is closed.
    ADD_FAILURE() << "no object " << name;
    return false;
  }
};

TEST_F(MenuNavigationTest, StartButtonsStoreTheModeAndLoadTheGame) {
  // The two modes come from currentMode in the scene: 0 is stored as "story" and 1 as "endless".
  const std::pair<Vector2, const char*> cases[] = {{Pixel(-300, 200), "story"}, {Pixel(0, 200), "endless"}};
  for (auto [at, mode] : cases) {
    SCOPED_TRACE(mode);
    // The click of the previous round has replaced the menu with the scene "Next", so it has to be
    // loaded afresh.
    world.LoadJson(kMenu, "Menu");
    world.Step();
    Click(at);
    // Checked before the load is given time to land: the mode must already be stored when the game
    // scene begins and reads it.
    EXPECT_EQ(Prefs::GetString("CurrentMode"), mode);
    world.Step(2);  // a background load lands a frame or more later
    EXPECT_EQ(world.scene().name(), "Next");
  }
}

TEST_F(MenuNavigationTest, TheMenuFreesTheCursorWhenItStarts) {
  // No click is made here; the change comes from unlockOnStart during the single frame in SetUp.
  EXPECT_EQ(Input::lockState(), CursorLockMode::None);
  EXPECT_TRUE(Input::cursorVisible());
}

TEST_F(MenuNavigationTest, ScreensOpenAndCloseAndShowingOneRestartsTime) {
  auto& probe = *world.Object("probe").GetComponent<MenuTestProbe>();
  // The second round shows that a screen can be opened again after closing and that its enable
  // event fires once more.
  for (int round = 0; round < 2; ++round) {
    Time::timeScale = 0;  // as in a paused game
    Click(Pixel(300, 200));
    EXPECT_TRUE(Active("optionsScreen"));
    EXPECT_EQ(Time::timeScale, 1);
    // The screen's MenuController hands the selection to its own dummy button, so the options
    // button that was clicked does not stay selected.
    EXPECT_EQ(Selected(), &world.Object("optionsDummy"));
    // The back button sits at pixel (640, 60) and names its own screen as the one to close.
    Click(Pixel(0, -300));
    EXPECT_FALSE(Active("optionsScreen"));
  }
  // Two openings, two calls. Closing the screen adds none, and neither does loading the scene with
  // the screen inactive.
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"options shown", "options shown"}));
}

TEST_F(MenuNavigationTest, WhileTheControlIsOnAClickedButtonIsSelectedForAFrameAtMost) {
  auto& exit = world.Object("exit");
  Click(Pixel(-300, 100));
  // The click selects the exit button; the following frame lets the control move the selection
  // back to the dummy.
  world.Step();
  EXPECT_EQ(Selected(), &world.Object("mainDummy"));
  // Clears the quit request, so that the remaining clicks run in an application that is not
  // quitting.
  Application::Reset();  // that was the exit button

  Click(Pixel(-300, -200));  // turns the control off
  // Asserted, because the rest of the test has no meaning if the click missed the button that
  // disables the control.
  ASSERT_FALSE(world.Object("canvas").GetComponent<UIController>()->uiControlEnabled);
  Click(Pixel(-300, 100));
  world.Step();
  // With the control off, the same click on the same button leaves it selected after the same
  // extra frame.
  EXPECT_EQ(Selected(), &exit);
}

TEST_F(MenuNavigationTest, PointingAtAButtonOrSelectingItUnderlinesItsLabel) {
  auto& label = *world.Object("label").GetComponent<Text>();
  // Moves the pointer without pressing, so the underline comes from MouseoverScript's mouseOver
  // event and not from a click.
  world.Pointer(Pixel(-300, 100).x, Pixel(-300, 100).y);
  world.Step();
  EXPECT_EQ(label.fontStyle, FontStyle::Underline);
  // Pixel (140, 60) lies outside the buttons, which makes the pointer leave the exit button and
  // fires mouseLeave.
  world.Pointer(Pixel(-500, -300).x, Pixel(-500, -300).y);
  world.Step();
  EXPECT_EQ(label.fontStyle, FontStyle::Normal);
  // No frame is stepped before the check: the label has to change within the call that selects or
  // deselects. The pointer is away from the button, so hovering plays no part.
  EventSystem::current()->SetSelectedGameObject(&world.Object("exit"));
  EXPECT_EQ(label.fontStyle, FontStyle::Underline);
  EventSystem::current()->SetSelectedGameObject(nullptr);
  EXPECT_EQ(label.fontStyle, FontStyle::Normal);
}

TEST_F(MenuNavigationTest, ExitQuitsAndTheLinkOpensOnlyAWebAddress) {
  // The first click uses the https link and the second the file link. A single entry in `opened`
  // shows that the second was refused.
  Click(Pixel(0, 100));
  Click(Pixel(300, 100));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/zudav"});
  // Checked between the links and the exit button, so a quit request can be tied to the click that
  // caused it.
  EXPECT_FALSE(Application::quitRequested());
  Click(Pixel(-300, 100));
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(MenuNavigationTest, FixedScenesLoadAtOnce) {
  // These two destinations are fixed in the components, as the scene gives neither of them a scene
  // name.
  const std::pair<Vector2, const char*> cases[] = {{Pixel(0, -100), "Secret"}, {Pixel(300, -100), "MainMenu"}};
  for (auto [at, scene] : cases) {
    world.LoadJson(kMenu, "Menu");
    world.Step();
    Click(at);  // the load happens at the end of the frame of the click
    // No extra frames are stepped here, unlike the start buttons, whose scene arrives later. The
    // frames inside the click must be enough.
    EXPECT_EQ(world.scene().name(), scene);
  }
}

}  // namespace
}  // namespace zudav
