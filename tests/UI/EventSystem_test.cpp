/*
 * Drives a menu of buttons, a toggle, a slider and an input field with scripted pointer and key
 * input, and checks which events and state changes come out. The fixture loads kMenu into a fresh
 * world per test and runs one frame; its helpers queue input and step the world, so results can be
 * read as soon as a helper returns. Scene callbacks are bound by registered name to the probe on
 * the object "probe", whose list heard() returns. A second probe sits on "play" itself and records
 * hover and selection there, so the two lists stay apart.
 */
#include <gtest/gtest.h>

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "support/TestWorld.h"

namespace zudav {

// Notes what the UI tells it: the calls its buttons bind, and the events it handles itself.
struct UITestProbe : Component, IPointerEnterHandler, IPointerExitHandler, ISelectHandler, IDeselectHandler {
  // Entries keep the order in which the calls arrive. The tests compare whole lists, so an extra
  // or repeated call fails them just as a missing one does.
  std::vector<std::string> heard;
  void Heard(std::string what) { heard.push_back(std::move(what)); }
  // The number gets its text from Json, which keeps the decimal on a whole float: 8 is heard as
  // "changed 8.0".
  void Changed(float value) { heard.push_back("changed " + Json(value).dump()); }
  void Toggled(bool on) { heard.push_back(on ? "on" : "off"); }
  void OnPointerEnter(const PointerEventData&) override { heard.push_back("enter " + name()); }
  void OnPointerExit(const PointerEventData&) override { heard.push_back("exit " + name()); }
  void OnSelect() override { heard.push_back("select " + name()); }
  void OnDeselect() override { heard.push_back("deselect " + name()); }
};
// kMenu binds its callbacks by these strings, as in "UITestProbe.Heard", so renaming the type or
// an operation here means changing the scene text too.
ZUDAV_REGISTER(UITestProbe) {
  Register<UITestProbe>("UITestProbe")
      .Operation("Heard", &UITestProbe::Heard)
      .Operation("Changed", &UITestProbe::Changed)
      .Operation("Toggled", &UITestProbe::Toggled);
}

namespace {

// The default 1280x720 screen and a canvas made for 640x360: a canvas unit is two pixels, and
// canvas point (x, y) from the centre is pixel (640 + 2x, 360 + 2y).
const char* kMenu = R"({"objects": [
  {"id": "events", "components": [{"type": "EventSystem"}]},
  {"id": "probe", "components": [{"type": "UITestProbe"}]},
  {"id": "menu", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [640, 360]}],
   "children": [
    {"id": "play", "components": [
      {"type": "RectTransform", "anchoredPosition": [-100, 0], "size": [100, 40]}, {"type": "Image"}, {"type": "UITestProbe"},
      {"type": "Button", "onClick": [{"target": "probe", "call": "UITestProbe.Heard", "arg": "play"}]}]},
    {"id": "locked", "components": [
      {"type": "RectTransform", "anchoredPosition": [100, 0], "size": [100, 40]}, {"type": "Image"},
      {"type": "Button", "interactable": false, "onClick": [{"target": "probe", "call": "UITestProbe.Heard", "arg": "locked"}]}]},
    {"id": "below", "components": [
      {"type": "RectTransform", "anchoredPosition": [100, 100], "size": [100, 40]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "probe", "call": "UITestProbe.Heard", "arg": "below"}]}]},
    {"id": "above", "components": [
      {"type": "RectTransform", "anchoredPosition": [100, 100], "size": [100, 40]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "probe", "call": "UITestProbe.Heard", "arg": "above"}]}]},
    {"id": "sound", "components": [
      {"type": "RectTransform", "anchoredPosition": [-100, -100], "size": [200, 20]}, {"type": "Image"},
      {"type": "Toggle", "onValueChanged": [{"target": "probe", "call": "UITestProbe.Toggled"}]}]},
    {"id": "volume", "components": [
      {"type": "RectTransform", "anchoredPosition": [100, -100], "size": [200, 20]}, {"type": "Image"},
      {"type": "Slider", "maxValue": 10, "wholeNumbers": true, "value": 4.4,
       "onValueChanged": [{"target": "probe", "call": "UITestProbe.Changed"}]}]},
    {"id": "name", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 150], "size": [200, 20]}, {"type": "Image"},
      {"type": "InputField", "onEndEdit": [{"target": "probe", "call": "UITestProbe.Heard"}]}]}
  ]},
  {"id": "popup", "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "CanvasScaler", "referenceResolution": [640, 360]}],
   "children": [
    {"id": "ok", "components": [
      {"type": "RectTransform", "anchoredPosition": [-100, -150], "size": [100, 40]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "probe", "call": "UITestProbe.Heard", "arg": "ok"}]}]}]},
  {"id": "beneath", "components": [{"type": "Canvas", "sortingOrder": -1}, {"type": "CanvasScaler", "referenceResolution": [640, 360]}],
   "children": [
    {"id": "hidden", "components": [
      {"type": "RectTransform", "anchoredPosition": [-100, -150], "size": [100, 40]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "probe", "call": "UITestProbe.Heard", "arg": "hidden"}]}]}]}
]})";

// For example, Pixel(-100, 0), the middle of the play button, is (440, 360).
Vector2 Pixel(float x, float y) { return {640 + 2 * x, 360 + 2 * y}; }

struct EventSystemTest : ::testing::Test {
  test::TestWorld world;

  // The frame run here comes before any input, so what a test queues first lands in a later frame
  // than the loading.
  void SetUp() override {
    world.LoadJson(kMenu);
    world.Step();
  }
  // Returns the list itself and not a copy, so heard().clear() really empties the probe between
  // stages.
  std::vector<std::string>& heard() { return world.Object("probe").GetComponent<UITestProbe>()->heard; }
  // A key or button down for a frame.
  void Key(KeyCode key) {
    // Input is queued for the next frame, so each change needs its own step. Without the step in
    // between, press and release would land in the same frame; without the last one, the release
    // would still be waiting when the helper returns.
    world.Key(key, true);
    world.Step();
    world.Key(key, false);
    world.Step();
  }
  void Point(Vector2 at) {
    world.Pointer(at.x, at.y);
    world.Step();
  }
  // Takes three frames: the pointer arrives first, then the button goes down, then up. Hover
  // events therefore come before whatever the press causes.
  void Click(Vector2 at) {
    Point(at);
    Key(KeyCode::Mouse0);
  }
};

TEST_F(EventSystemTest, AClickReachesTheTopmostInteractableButtonOnly) {
  Click(Pixel(-100, 0));
  EXPECT_EQ(heard(), std::vector<std::string>{"play"});
  heard().clear();
  struct Case {
    const char* where;
    Vector2 at;
    std::vector<std::string> heard;
  };
  // An empty list means that nobody may be called. The play button is 100 units wide around x =
  // -100, so its left edge is at -150 and the point at -151 misses it by one unit, or two pixels.
  const Case cases[] = {
      {"the locked button, not interactable", Pixel(100, 0), {}},
      {"two buttons on one spot: the later sibling is on top", Pixel(100, 100), {"above"}},
      {"two canvases on one spot: the higher sorting order is on top", Pixel(-100, -150), {"ok"}},
      {"nothing", Pixel(0, -170), {}},
      {"just outside the play button", Pixel(-151, 0), {}},
  };
  for (const Case& c : cases) {
    Click(c.at);
    EXPECT_EQ(heard(), c.heard) << c.where;
    // Without this, the calls of one row would show up in the next row's comparison.
    heard().clear();
  }
  // The same point was heard as "play" at the start of the test, so the silence now comes from the
  // object being inactive.
  world.Object("play").SetActive(false);
  Click(Pixel(-100, 0));
  EXPECT_TRUE(heard().empty());
}

TEST_F(EventSystemTest, APressAndAReleaseOverDifferentButtonsClickNeither) {
  Point(Pixel(-100, 0));
  world.Key(KeyCode::Mouse0, true);
  world.Step();
  // Moves with the button still held and runs a frame, so the release that follows happens over
  // the other button. Both "play" and "above" would be heard if a press or a release alone were
  // enough.
  Point(Pixel(100, 100));
  world.Key(KeyCode::Mouse0, false);
  world.Step();
  EXPECT_TRUE(heard().empty());
}

TEST_F(EventSystemTest, HoverAndSelectionAreToldToTheElement) {
  // This is the button's own probe. The "play" call from its onClick goes to the other probe and
  // so is absent from the lists expected here.
  auto& play = *world.Object("play").GetComponent<UITestProbe>();
  Point(Pixel(-100, 0));
  Point(Pixel(-90, 5));  // still over it: no new enter
  Point(Pixel(0, 0));
  EXPECT_EQ(play.heard, (std::vector<std::string>{"enter play", "exit play"}));
  play.heard.clear();
  Click(Pixel(-100, 0));
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &world.Object("play"));
  Click(Pixel(0, -170));  // a press on nothing lets go of the selection
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
  // The move away from the button comes a frame before the press on nothing, hence "exit" ahead of
  // "deselect": leaving an element with the pointer does not deselect it.
  EXPECT_EQ(play.heard, (std::vector<std::string>{"enter play", "select play", "exit play", "deselect play"}));
  play.heard.clear();
  EventSystem::current()->SetSelectedGameObject(&world.Object("play"));
  // Selecting the object that is already selected tells it nothing, so a single "select play" is
  // expected. No frame is stepped here: the handlers are called within SetSelectedGameObject
  // itself.
  EventSystem::current()->SetSelectedGameObject(&world.Object("play"));
  EventSystem::current()->SetSelectedGameObject(&world.Object("locked"));
  EXPECT_EQ(play.heard, (std::vector<std::string>{"select play", "deselect play"}));
}

// No pointer is involved: the selection alone decides who gets the key. Return and Space give one
// click each, and the locked button stays silent although it can be selected.
TEST_F(EventSystemTest, SubmitClicksTheSelectedButton) {
  EventSystem::current()->SetSelectedGameObject(&world.Object("play"));
  Key(KeyCode::Return);
  Key(KeyCode::Space);
  EventSystem::current()->SetSelectedGameObject(&world.Object("locked"));
  Key(KeyCode::Return);
  EXPECT_EQ(heard(), (std::vector<std::string>{"play", "play"}));
}

TEST_F(EventSystemTest, ControlsShowTheirStateThroughTheirGraphic) {
  auto& play = *world.Object("play").GetComponent<Button>();
  // Reads the tint afresh at each call, since it changes from stage to stage.
  auto tint = [&] { return play.targetGraphic->stateTint; };
  EXPECT_EQ(tint(), play.normalColor);
  Point(Pixel(-100, 0));
  EXPECT_EQ(play.currentSelectionState(), SelectionState::Highlighted);
  EXPECT_EQ(tint(), play.highlightedColor);
  world.Key(KeyCode::Mouse0, true);
  world.Step();
  EXPECT_EQ(tint(), play.pressedColor);
  world.Key(KeyCode::Mouse0, false);
  world.Step();
  // The pointer is still over the button after the release, so this also shows that Selected wins
  // over Highlighted.
  EXPECT_EQ(play.currentSelectionState(), SelectionState::Selected);
  play.interactable = false;
  // The field is set directly, and the tint is checked after a frame has run with the new value.
  world.Step();
  EXPECT_EQ(tint(), play.disabledColor);
}

TEST_F(EventSystemTest, TogglesFlipAndSlidersFollowThePointer) {
  auto& sound = *world.Object("sound").GetComponent<Toggle>();
  auto& volume = *world.Object("volume").GetComponent<Slider>();
  // The scene gives no isOn for this toggle, so the test relies on it starting on.
  EXPECT_TRUE(sound.isOn());
  EXPECT_FLOAT_EQ(volume.value(), 4);  // read as 4.4, rounded once the range was known, unannounced
  Click(Pixel(-100, -100));
  EXPECT_FALSE(sound.isOn());
  // The slider spans canvas x 0..200: a press at 3/4 of it is 7.5 of 10, rounded to 8; a drag on to the
  // far right end makes it 10, and past the end stays 10.
  Point(Pixel(150, -100));
  world.Key(KeyCode::Mouse0, true);
  world.Step();
  Point(Pixel(199.9f, -100));
  Point(Pixel(300, -100));
  world.Key(KeyCode::Mouse0, false);
  world.Step();
  EXPECT_FLOAT_EQ(volume.value(), 10);
  volume.SetValue(-3);
  // The list starts with "off", which proves that the initial rounding to 4 was not announced. The
  // drag past the end adds no second "changed 10.0", and -3 is clamped to 0 before it is
  // announced.
  EXPECT_EQ(heard(), (std::vector<std::string>{"off", "changed 8.0", "changed 10.0", "changed 0.0"}));
}

TEST_F(EventSystemTest, AnInputFieldTakesTypedTextUntilReturn) {
  auto& field = *world.Object("name").GetComponent<InputField>();
  Click(Pixel(0, 150));
  EXPECT_TRUE(field.isFocused());
  // Queued without a step of its own, so Shift goes down in the same frame as Z, and its release
  // below shares a frame with the press of U. That gives a capital Z and a small u.
  world.Key(KeyCode::LeftShift, true);
  Key(KeyCode::Z);
  world.Key(KeyCode::LeftShift, false);
  // The text grows as Zu, Zux, Zu, Zud, Zud2.
  for (KeyCode k : {KeyCode::U, KeyCode::X, KeyCode::Backspace, KeyCode::D, KeyCode::Alpha2}) Key(k);
  EXPECT_EQ(field.text, "Zud2");
  Key(KeyCode::Return);
  EXPECT_FALSE(field.isFocused());
  Key(KeyCode::A);
  EXPECT_EQ(field.text, "Zud2");
  // The onEndEdit binding has no "arg", so the probe hears the field's text. It is heard once, on
  // Return, and not for each typed letter.
  EXPECT_EQ(heard(), std::vector<std::string>{"Zud2"});
}

}  // namespace
}  // namespace zudav
