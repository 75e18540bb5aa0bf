// The testers' tools in the game's own scenes, used as a tester does: keys and clicks.
#include <gtest/gtest.h>

#include "Platform/Core/Application.h"
#include "Platform/Prefs/Prefs.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Menus/MenuClicks.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Drives whole game scenes through key presses and clicks. The world belongs to the fixture, so
// one test can load several scenes in turn in the same run.
struct DebugScenesTest : ::testing::Test {
  test::TestWorld world;

  void Load(const char* scene) {
    world.engine().LoadSceneNow(scene);
    world.Step();
  }
  // Down and up each get a frame of their own, so the press is seen once and the next call counts
  // as a new press.
  void Press(KeyCode key) {
    world.Key(key, true);
    world.Step();
    world.Key(key, false);
    world.Step();
  }
  bool Active(const std::string& name) {
    for (auto& o : world.scene().objects())
      if (o->name == name) return o->activeInHierarchy();
    // A misspelt name is reported as such; the false alone could satisfy an EXPECT_FALSE.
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
    // Closes the console again, because its state carries over to the next scene, which is
    // expected to start with it hidden.
    Press(KeyCode::F3);
  }
}

TEST_F(DebugScenesTest, TheSchoolsPanelOpensWithTabOnlyInDebugModeAndItsButtonsWork) {
  Prefs::SetString("CurrentMode", "story");
  Load("School");
  Press(KeyCode::Tab);
  EXPECT_FALSE(Active("DebugMenu"));
  EXPECT_FALSE(Active("DebugPanel"));

  Application::debugMode = true;
  // The flag is read when a scene starts, so the school must be loaded again.
  Load("School");
  Press(KeyCode::Tab);
  ASSERT_TRUE(Active("DebugPanel"));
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
