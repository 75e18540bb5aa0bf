// The game's menus with a gamepad only: the d-pad or the left stick moves a visible selection, A
// presses, B goes back. The pad's buttons come through the scripted input device.
#include <gtest/gtest.h>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Scripts/Input/InputManager.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Walks the main menu, the options, the key bindings and the pause menu by scripted input, and
// checks after a press what the event system has selected and which screens are shown. The fixture
// starts every test in a freshly loaded main menu. Within a test the presses build on one another:
// each starts from the selection the last one left, so adding or dropping one shifts all that
// follow.
constexpr KeyCode kA = KeyCode::JoystickButton0, kB = KeyCode::JoystickButton1, kUp = KeyCode::JoystickButton11,
                  kDown = KeyCode::JoystickButton12, kRight = KeyCode::JoystickButton14;

class Gamepad : public ::testing::Test {
 protected:
  void SetUp() override {
    world.engine().LoadSceneNow("MainMenu");
    world.Step(2);
  }
  // The release gets a frame of its own, so two presses of one button in a row count as two and
  // not as one long hold.
  void Press(KeyCode button) {
    world.Key(button, true);
    world.Step();
    world.Key(button, false);
    world.Step();
  }
  // Gives an empty string when nothing is selected, so a failed check prints that instead of
  // crashing.
  std::string Selected() {
    SceneObject* s = EventSystem::current()->currentSelectedGameObject();
    return s ? s->name : "";
  }
  // False both for an object the lookup does not find and for one that is inactive.
  bool Shown(const std::string& name) {
    SceneObject* o = FindObject(name);
    return o && o->activeInHierarchy();
  }
  test::TestWorld world;
};

TEST_F(Gamepad, TheDpadMovesAVisibleSelectionThroughTheMainMenu) {
  Press(kDown);
  EXPECT_EQ(Selected(), "title") << "the first move shows the top control";
  Press(kDown);
  EXPECT_EQ(Selected(), "storyButton");
  EXPECT_EQ(world.Object("storyButton").GetComponent<Selectable>()->currentSelectionState(), SelectionState::Selected);
  Press(kDown);
  Press(kDown);
  EXPECT_EQ(Selected(), "notebooks55Button");
  Press(kUp);
  EXPECT_EQ(Selected(), "endlessButton");
  world.Step(5);
  EXPECT_EQ(Selected(), "endlessButton") << "the menu keeps it while the pad is in use";
}

TEST_F(Gamepad, TheStickRepeatsWhileHeld) {
  // The checks fall between the expected moves: one by 0.3 s, a second by 0.45 s and a third by
  // 0.57 s, so the wait before the first repeat is longer than the one after it.
  world.Axis("Forward", -1);
  world.StepSeconds(0.3f);
  EXPECT_EQ(Selected(), "title");
  world.StepSeconds(0.15f);
  EXPECT_EQ(Selected(), "storyButton") << "a held stick moves again after a moment";
  world.StepSeconds(0.12f);
  EXPECT_EQ(Selected(), "endlessButton") << "and then quickly";
  world.Axis("Forward", 0);
  world.Step();
}

TEST_F(Gamepad, OptionsChangeWithThePadAndBGoesBack) {
  // The first press selects "title" and the other four go down from it, past the three game modes
  // to the options button. The key bindings test takes one press more.
  for (int i = 0; i < 5; ++i) Press(kDown);
  Press(kA);
  world.Step();
  ASSERT_TRUE(Shown("Options"));
  EXPECT_EQ(Selected(), "MouseSensitivity") << "the selection passes to the screen that opened";
  Press(kRight);
  // The stored default is 200 and one step to the right adds 70.
  EXPECT_FLOAT_EQ(world.Object("MouseSensitivity").GetComponent<Slider>()->value(), 270) << "a tenth of the range";
  world.Step();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MouseSensitivity"), 270);
  Press(kDown);
  EXPECT_EQ(Selected(), "Vibration");
  Press(kA);
  EXPECT_TRUE(world.Object("Vibration").GetComponent<Toggle>()->isOn());
  Press(kB);
  world.Step();
  EXPECT_FALSE(Shown("Options"));
  EXPECT_EQ(Selected(), "title");
}

TEST_F(Gamepad, AKeyIsRebound) {
  for (int i = 0; i < 6; ++i) Press(kDown);
  Press(kA);
  world.Step();
  ASSERT_TRUE(Shown("Controls"));
  EXPECT_EQ(Selected(), "key0") << "the selection passes to the screen that opened";
  Press(kA);
  ASSERT_TRUE(Shown("ConfirmationPanel"));
  world.Step();
  EXPECT_EQ(Selected(), "rebindButton");
  // A is held a while: the button that confirmed is not what gets bound.
  world.Key(kA, true);
  world.Step(10);
  world.Key(kA, false);
  world.Step(2);
  ASSERT_TRUE(Shown("CountdownPanel"));
  // This button has not been touched before in the test, so finding it in the mapping shows that
  // the binding came from this press.
  Press(KeyCode::JoystickButton3);
  world.Step(2);
  EXPECT_FALSE(Shown("CountdownPanel"));
  EXPECT_EQ(InputManager::Instance()->KeyboardMapping.at(InputAction::MoveLeft).primaryKey, KeyCode::JoystickButton3);
  EXPECT_EQ(Selected(), "key0") << "back on the rows";
}

TEST_F(Gamepad, ThePauseMenuIsDrivenByThePad) {
  world.engine().LoadSceneNow("School");
  world.Step(3);
  Press(KeyCode::Escape);  // the pad's Start button presses Escape
  ASSERT_TRUE(Shown("PauseMenu"));
  Press(kDown);
  EXPECT_EQ(Selected(), "resumeButton");
  Press(kDown);
  EXPECT_EQ(Selected(), "pauseOptionsButton");
  Press(kDown);
  EXPECT_EQ(Selected(), "leaveButton");
  Press(kUp);
  Press(kA);
  EXPECT_FALSE(Shown("PauseMenu"));
  EXPECT_TRUE(Shown("Options")) << "the options open over the paused game";
  EXPECT_EQ(Time::timeScale, 0);
  // With the options open, Escape closes them and does not resume the game.
  Press(KeyCode::Escape);
  EXPECT_FALSE(Shown("Options"));
  ASSERT_TRUE(Shown("PauseMenu")) << "and lead back to the pause menu";
  Press(kUp);
  Press(kUp);
  Press(kA);
  EXPECT_FALSE(Shown("PauseMenu"));
  EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
}  // namespace zudav
