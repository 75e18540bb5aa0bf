// The testers' tools in the game's own scenes, used as a tester does: keys and clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Platform/Core/Application.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UISystem.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Menus/MenuClicks.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

struct DebugScenesTest : ::testing::Test {
  test::TestWorld world;

  void Load(const char* scene) {
    world.engine().LoadSceneNow(scene);
    world.Step();
  }
  // The key is held for one frame and released in the next, so a scene sees a full press; with no
  // step between the two calls, the key would be up again before a frame had run.
  void Press(KeyCode key) {
    world.Key(key, true);
    world.Step();
    world.Key(key, false);
    world.Step();
  }
  // Casts at the centre of the control's screen rectangle and climbs from the graphic hit through
  // its parents. A button whose own label lies on top therefore still counts, while one covered by
  // a foreign graphic does not.
  std::set<std::string> ControlsTopmostAtTheirCentre() {
    std::set<std::string> names;
    for (Selectable* control : FindObjectsOfType<Selectable>()) {
      auto* rect = control->GetComponent<RectTransform>();
      if (!control->IsInteractable() || !rect) continue;
      const Graphic* top = world.engine().Get<UISystem>().Raycast(rect->screenRect().center());
      for (const Transform* t = top ? &top->gameObject().transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &control->gameObject()) names.insert(control->gameObject().name);
    }
    return names;
  }
  // The first object of that name decides. An unknown name is a test failure of its own, because
  // the false returned with it would otherwise satisfy an EXPECT_FALSE on a misspelt or removed
  // object.
  bool Active(const std::string& name) {
    for (auto& o : world.scene().objects())
      if (o->name == name) return o->activeInHierarchy();
    ADD_FAILURE() << "no object named " << name;
    return false;
  }
};

TEST_F(DebugScenesTest, EveryScenesConsoleComesUpWithF3) {
  for (const char* scene : {"Warning", "MainMenu", "School", "GameOver", "Results"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    EXPECT_FALSE(Active("LogConsoleTexts"));
    Press(KeyCode::F3);
    EXPECT_TRUE(Active("LogConsoleTexts"));
    // Hides the console again, as the next scene in the list is expected to come up with it
    // hidden.
    Press(KeyCode::F3);
  }
}

// The console is drawn over every screen; the pointer and the key navigation (which moves only to
// controls that are topmost at their centre) must reach whatever lies below it as if it were hidden.
TEST_F(DebugScenesTest, TheShownConsoleTakesNoClickOrSelectionFromAnyScreen) {
  for (const char* scene : {"MainMenu", "Results", "Secret"}) {
    SCOPED_TRACE(scene);
    // Indexed by `shown`: [0] holds what is reachable with the console hidden, [1] with it shown.
    std::set<std::string> reached[2];
    for (bool shown : {false, true}) {
      Application::showLogConsole = shown;
      Load(scene);
      world.Step(10);  // past the screen's fade-in
      ASSERT_EQ(Active("LogConsoleTexts"), shown);
      reached[shown] = ControlsTopmostAtTheirCentre();
    }
    // Two empty sets would compare equal and prove nothing about the console.
    EXPECT_FALSE(reached[false].empty());
    EXPECT_EQ(reached[true], reached[false]);
  }
  Application::showLogConsole = true;
  Load("MainMenu");
  test::StartStory(world);
  world.Step();
  EXPECT_EQ(world.scene().name(), "School");
}

TEST_F(DebugScenesTest, TheSchoolsPanelOpensWithTabOnlyInDebugModeAndItsButtonsWork) {
  Prefs::SetString("CurrentMode", "story");
  Load("School");
  Press(KeyCode::Tab);
  EXPECT_FALSE(Active("DebugMenu"));
  EXPECT_FALSE(Active("DebugPanel"));

  Application::debugMode = true;
  Load("School");
  Transform& player = world.Object("Player").transform();
  // The axis is set for one frame and zeroed for the next. The remainder folds the difference into
  // half a turn either way, so a yaw going from 359 to 2 counts as 3 degrees and not 357.
  const auto turnedBy = [&](float mouseX) {
    const float before = player.eulerAngles().y;
    world.Axis("Mouse X", mouseX);
    world.Step();
    world.Axis("Mouse X", 0);
    world.Step();
    return std::abs(std::remainder(player.eulerAngles().y - before, 360.0f));
  };
  // Shows that this much mouse movement does turn the player, without which the near-zero turn
  // expected below with the panel open would mean nothing.
  ASSERT_GT(turnedBy(0.05f), 1) << "the game's mouse turns the player";
  Press(KeyCode::Tab);
  ASSERT_TRUE(Active("DebugPanel"));
  EXPECT_LT(turnedBy(0.05f), 1e-3f) << "the freed mouse, on its way to a button, turns nothing";
  auto& gc = *FindObjectOfType<GameControllerScript>();
  test::ClickOn(world, "debugSoda");
  EXPECT_EQ(gc.item[0], 4);
  test::ClickOn(world, "debugFinale");
  EXPECT_TRUE(gc.finaleMode);
  Press(KeyCode::Tab);
  EXPECT_FALSE(Active("DebugPanel"));
}

}  // namespace
}  // namespace zudav
