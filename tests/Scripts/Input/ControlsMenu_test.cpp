// The controls menu of the game's main menu, driven by clicks and key presses as a player does.
#include "Scripts/Input/ControlsMenu.h"

#include <gtest/gtest.h>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Menus/MenuClicks.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Numbers of InputAction values, which are also the row numbers in the button names: action 4 is
// shown by key4 and mouse4.
constexpr int kMoveLeft = 0, kInteract = 4, kUseItem = 5;

// Starts each test in the main menu with the controls page already open. The tests click buttons
// by object name, then compare what the page shows with what the InputManager holds and what Prefs
// has stored.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    world.engine().LoadSceneNow("MainMenu");
    world.Step(2);
    test::ClickOn(world, "controlsButton");
  }

  // Returns a copy, so a binding read before a change does not follow it; at() throws if the
  // action has no entry.
  InputBinding Binding(int action) { return InputManager::Instance()->KeyboardMapping.at(static_cast<InputAction>(action)); }
  std::string Shown(const std::string& button) {
    // A button's label is the Text on its first child, so that child must stay first.
    return world.Object(button).transform().children()[0]->gameObject().GetComponent<Text>()->text;
  }
  bool PanelShown(const std::string& name) {
    SceneObject* o = FindObject(name);
    // A missing panel counts as not shown, the same as one that is inactive itself or through a
    // parent.
    return o && o->activeInHierarchy();
  }
  std::string Counter() { return world.Object("ControlsMenu").GetComponent<ControlsMenu>()->counterText->text; }

  // Opens the confirmation from a row's button and confirms it with a click.
  void StartRebind(const std::string& button) {
    test::ClickOn(world, button);
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on, with the
    // failure recorded.
    ASSERT_TRUE(PanelShown("ConfirmationPanel"));
    test::ClickOn(world, "rebindButton");
    ASSERT_TRUE(PanelShown("CountdownPanel"));
  }

  // Press and release fall in separate frames, so that each change is seen by an update of its
  // own.
  void Tap(KeyCode key) {
    world.Key(key, true);
    world.Step();
    world.Key(key, false);
    world.Step();
  }

  test::TestWorld world;
};

// Every row names each key its action answers to, as the README's table does: the bound ones and
// those the game reads beside them.
TEST_F(Controls, EveryRowShowsEveryKeyItsActionAnswersTo) {
  // Row number, label of its keyboard button, label of its mouse button; an empty label means that
  // the action answers to no key of that kind.
  const std::vector<std::tuple<int, std::string, std::string>> rows = {
      {0, "A / Left Arrow", ""},
      {2, "W / Up Arrow", ""},
      {kInteract, "Left Ctrl", "Left Mouse Button"},
      {kUseItem, "Left Alt", "Right Mouse Button"},
      {6, "1", ""},
      {11, "Left Shift", ""},
      {12, "Space", ""},
      {14, "ESC", ""},
  };
  for (const auto& [row, key, mouse] : rows) {
    EXPECT_EQ(Shown("key" + std::to_string(row)), key) << row;
    EXPECT_EQ(Shown("mouse" + std::to_string(row)), mouse) << row;
  }
  for (int i = 0; i < kInputActionCount; ++i) EXPECT_NE(Shown("key" + std::to_string(i)), "") << "row " << i;
}

// Does without the Controls fixture because its SetUp loads the menu at once, and here the
// language has to be stored before the scene loads.
TEST(ControlsInTurkish, NameTheKeysInTurkish) {
  test::TestWorld world;
  Prefs::SetString("Language", "tr");
  world.engine().LoadSceneNow("MainMenu");
  world.Step(2);
  test::ClickOn(world, "controlsButton");
  const auto shown = [&](const std::string& button) {
    return world.Object(button).transform().children()[0]->gameObject().GetComponent<Text>()->text;
  };
  EXPECT_EQ(shown("key2"), "W / Yukarı ok");
  EXPECT_EQ(shown("key4"), "Sol Ctrl");
  EXPECT_EQ(shown("mouse5"), "Sağ fare tuşu");
  EXPECT_EQ(shown("key11"), "Sol Shift");
  EXPECT_EQ(shown("key12"), "Boşluk");
}

TEST_F(Controls, AKeyRebindTakesTheNextKeyStoresItAtOnceAndTheRowSaysSo) {
  StartRebind("key0");
  EXPECT_FALSE(world.Object("key1").GetComponent<Button>()->interactable) << "the rows are locked meanwhile";
  Tap(KeyCode::W);
  world.Step(2);
  EXPECT_FALSE(PanelShown("CountdownPanel"));
  EXPECT_EQ(Binding(kMoveLeft).primaryKey, KeyCode::W);
  EXPECT_EQ(Binding(2).primaryKey, KeyCode::W) << "MoveForward keeps W too";
  // The stored form is the two key codes, primary then secondary: 119 is W and 0 is no key.
  EXPECT_EQ(Prefs::GetString("InputBinding_MoveLeft"), "119,0");
  // rfind from position 0 can only match at the start, so this asks whether the label begins with
  // the new key; the fixed key may follow it.
  EXPECT_EQ(Shown("key0").rfind("W / ", 0), 0u) << Shown("key0");
  EXPECT_TRUE(world.Object("key1").GetComponent<Button>()->interactable);
}

TEST_F(Controls, TheConfirmingClickIsNotBoundButTheNextButtonIs) {
  StartRebind("mouse5");
  world.Step(3);
  ASSERT_TRUE(PanelShown("CountdownPanel"));
  // Still the default after three frames with the countdown open, so the click on the rebind
  // button was not taken as the answer.
  EXPECT_EQ(Binding(kUseItem).secondaryKey, KeyCode::Mouse1);
  Tap(KeyCode::Mouse2);
  world.Step(2);
  EXPECT_FALSE(PanelShown("CountdownPanel"));
  EXPECT_EQ(Binding(kUseItem).secondaryKey, KeyCode::Mouse2);
  EXPECT_EQ(Shown("mouse5"), "Middle Mouse Button / Right Mouse Button") << "the bound button first; a click still uses";
}

TEST_F(Controls, TheWrongKindOfKeyEndsTheCountdownAndChangesNothing) {
  struct Case {
    const char* button;
    KeyCode pressed;
    int action;
    InputBinding expected;
  };
  // The first three presses are refused and leave the default A: a keyboard key for the mouse
  // slot, a mouse button for the keyboard slot, and Mouse5 for the mouse slot. The keyboard slot
  // does take the last two, Mouse5 and a joystick button, so there the expected binding is the new
  // one.
  const Case cases[] = {
      {"mouse0", KeyCode::Q, kMoveLeft, {KeyCode::A, KeyCode::None}},
      {"key0", KeyCode::Mouse1, kMoveLeft, {KeyCode::A, KeyCode::None}},
      {"mouse0", KeyCode::Mouse5, kMoveLeft, {KeyCode::A, KeyCode::None}},
      {"key0", KeyCode::Mouse5, kMoveLeft, {KeyCode::Mouse5, KeyCode::None}},
      {"key0", KeyCode::JoystickButton3, kMoveLeft, {KeyCode::JoystickButton3, KeyCode::None}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " " << KeyCodeName(c.pressed));
    // All cases use the same action and some rebind it, so each has to begin again from A and no
    // second key.
    InputManager::Instance()->SetDefaults();
    StartRebind(c.button);
    Tap(c.pressed);
    world.Step();
    EXPECT_FALSE(PanelShown("CountdownPanel")) << "closed within a frame or two";
    EXPECT_EQ(Binding(c.action), c.expected);
  }
}

TEST_F(Controls, TwoKeysInOneFrameTakeTheLowerCode) {
  StartRebind("key0");
  world.Key(KeyCode::S, true);
  world.Key(KeyCode::D, true);
  world.Step();
  world.Key(KeyCode::S, false);
  world.Key(KeyCode::D, false);
  world.Step(2);
  // S was set down first, so the order of pressing does not decide; D wins by its smaller code.
  EXPECT_EQ(Binding(kMoveLeft).primaryKey, KeyCode::D);
}

TEST_F(Controls, TheCountdownRunsInRealTimeWhileTheGameStandsStill) {
  StartRebind("key0");
  Time::timeScale = 0;
  std::vector<std::string> seen;
  // The frame limit ends the loop if the panel never closes: 400 frames of 1/60 second are about
  // 6.7 seconds, enough for a count from five.
  for (int frame = 0; frame < 400 && PanelShown("CountdownPanel"); ++frame) {
    const std::string text = Counter();
    // The number is on the last line. Without a line break rfind gives npos, and adding 1 wraps to
    // 0, which takes the whole text.
    const std::string last = text.substr(text.rfind('\n') + 1);
    // Each number stands for many frames, so it is noted only when it changes.
    if (seen.empty() || seen.back() != last) seen.push_back(last);
    world.Step(1, 1.0f / 60);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_FALSE(PanelShown("CountdownPanel"));
  EXPECT_NE(Counter().find("Press a key to assign it to Move left"), std::string::npos);
  EXPECT_EQ(Binding(kMoveLeft).primaryKey, KeyCode::A) << "no key: nothing changes";
}

TEST_F(Controls, ClearingOneKeyAndResettingAll) {
  test::ClickOn(world, "mouse4");
  test::ClickOn(world, "clearKeyButton");
  EXPECT_FALSE(PanelShown("ConfirmationPanel"));
  // Clearing acts straight from the confirmation panel, with no countdown, and is stored at once
  // as the next line checks.
  EXPECT_EQ(Binding(kInteract).secondaryKey, KeyCode::None);
  EXPECT_EQ(Prefs::GetString("InputBinding_Interact"), "0,0");
  EXPECT_EQ(Shown("mouse4"), "Left Mouse Button") << "a click still takes and opens, as the row says";
  world.Key(KeyCode::Mouse0, true);
  world.Step();
  // The label and the binding part ways here: the row names keys the game reads beside the
  // bindings, while GetActionKey goes by the binding alone.
  EXPECT_FALSE(InputManager::Instance()->GetActionKey(InputAction::Interact)) << "the left button no longer interacts";
  world.Key(KeyCode::Mouse0, false);
  world.Step();

  test::ClickOn(world, "resetAllButton");
  ASSERT_TRUE(PanelShown("ResetConfirmationPanel"));
  test::ClickOn(world, "cancelResetButton");
  EXPECT_EQ(Binding(kInteract).secondaryKey, KeyCode::None) << "cancelled";
  test::ClickOn(world, "resetAllButton");
  test::ClickOn(world, "confirmResetButton");
  EXPECT_FALSE(PanelShown("ResetConfirmationPanel"));
  EXPECT_EQ(Binding(kInteract).secondaryKey, KeyCode::Mouse0);
  // Resetting also writes the store: 323 is Mouse0, back in the second slot.
  EXPECT_EQ(Prefs::GetString("InputBinding_Interact"), "0,323");
  EXPECT_EQ(Shown("mouse4"), "Left Mouse Button");
}

}  // namespace
}  // namespace zudav
