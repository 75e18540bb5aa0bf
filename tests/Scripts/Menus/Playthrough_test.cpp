// A game of each mode, from the menu to the game-over screen and back, played with the keys and
// the mouse; between notebooks the player is put beside the next one instead of walking there.
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Input/Input.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/Text.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/Menus/MenuClicks.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kSensitivity = 200;  // the options' default: a Mouse X of 1 turns 200 degrees
constexpr int kSecond = 60;

struct PlaythroughTest : ::testing::Test {
  test::TestWorld world;

  void SetUp() override {
    world.prefs().SetFloat("MouseSensitivity", kSensitivity);
    world.engine().LoadSceneNow("MainMenu");
    world.Step();
  }
  GameControllerScript& Gc() { return *world.Object("Game Controller").GetComponent<GameControllerScript>(); }
  SceneObject& Player() { return world.Object("Player"); }
  void Hold(KeyCode key, int frames) {
    world.Key(key, true);
    world.Step(frames);
    world.Key(key, false);
    world.Step();
  }
  // Turns the player with the mouse until it looks at a point.
  void Face(const Vector3& target) {
    const Vector3 from = Player().transform().position();
    const float want = glm::degrees(std::atan2(target.x - from.x, target.z - from.z));
    world.Axis("Mouse X", std::remainder(want - Player().transform().eulerAngles().y, 360.0f) / kSensitivity);
    world.Step();
    world.Axis("Mouse X", 0);
    world.Step();
  }
  // Puts the player in the cell of a notebook still in place, 4 units from it, and clicks at it.
  void CollectANotebook() {
    for (SceneObject* nb : FindObjectsWithTag("Notebook")) {
      const Vector3 at = nb->transform().position();
      if (at.y < 0) continue;  // taken already
      const Vector3 towardsMiddle(at.x > 0 ? -1 : 1, 0, at.z > 0 ? -1 : 1);
      Player().transform().SetPosition(at + towardsMiddle * 2.8f);
      world.Step();
      Face(at);
      Hold(KeyCode::Mouse0, 1);
      return;
    }
    FAIL() << "no notebook left";
  }
  // The teacher appears in the starting hallway: standing in it, the player is seen and caught.
  void WaitToBeCaught() {
    Player().transform().SetPosition({0, 4, -120});
    for (int i = 0; i < 40 * kSecond && world.scene().name() == "School"; ++i) world.Step();
  }
  std::string TextOf(const char* name) { return world.Object(name).GetComponent<Text>()->text; }
  // Walks into each exit's vestibule in turn: the first three close behind the player, the fourth
  // ends the game won.
  void ReachTheFourExits();
};

TEST_F(PlaythroughTest, AStoryGameFromTheMenuToTheChaseAndBack) {
  test::StartStory(world);
  world.Step(2);
  ASSERT_EQ(world.scene().name(), "School");
  EXPECT_EQ(TextOf("notebookCount"), "0/30 ZudavBooks");

  // Walk, then run, up the starting hallway.
  const float startZ = Player().transform().position().z;
  Hold(KeyCode::W, 2 * kSecond);
  EXPECT_NEAR(Player().transform().position().z - startZ, 20, 1);
  world.Key(KeyCode::LeftShift, true);
  Hold(KeyCode::W, kSecond);
  world.Key(KeyCode::LeftShift, false);
  EXPECT_NEAR(Player().transform().position().z - startZ, 36, 1.5);  // running is faster
  EXPECT_LT(Gc().player->stamina, Gc().player->maxStamina);

  for (int n = 1; n <= 3; ++n) {
    CollectANotebook();
    EXPECT_EQ(Gc().notebooks, n);
    EXPECT_EQ(Gc().spoopMode, n == 3);
  }
  EXPECT_EQ(TextOf("notebookCount"), "3/30 ZudavBooks");
  EXPECT_TRUE(world.Object("Velko").activeInHierarchy());
  world.Step(16 * kSecond);
  EXPECT_TRUE(world.Object("Velko").GetComponent<VelkoScript>()->canChase);

  WaitToBeCaught();
  ASSERT_EQ(world.scene().name(), "GameOver");
  world.Step(6 * kSecond);
  EXPECT_EQ(world.scene().name(), "MainMenu");
}

TEST_F(PlaythroughTest, TheThirtiethNotebookOpensTheExitsAndTheFourthLetsThePlayerOut) {
  test::StartStory(world);
  world.Step(2);
  for (int n = 1; n <= 3; ++n) CollectANotebook();  // the chase closes the exits
  Gc().notebooks = 29;  // as if the player had found 26 more
  CollectANotebook();
  ASSERT_TRUE(Gc().finaleMode);
  ReachTheFourExits();
}

// The debug panel's jump leaves the finale as the thirtieth notebook does: the chase on, no notebook
// left to take, and three exits to close before the fourth lets the player out.
TEST_F(PlaythroughTest, TheDebugJumpToTheFinaleLeavesItAsTheThirtiethNotebookDoes) {
  Application::debugMode = true;
  test::StartStory(world);
  world.Step(2);
  Hold(KeyCode::Tab, 1);
  test::ClickOn(world, "debugFinale");
  Hold(KeyCode::Tab, 1);
  ASSERT_TRUE(Gc().finaleMode);
  EXPECT_TRUE(Gc().spoopMode);
  EXPECT_TRUE(world.Object("Velko").activeInHierarchy());
  for (SceneObject* nb : FindObjectsWithTag("Notebook")) EXPECT_LT(nb->transform().position().y, 0);
  ReachTheFourExits();
}

void PlaythroughTest::ReachTheFourExits() {
  for (int exit = 0; exit < 4; ++exit) {
    SCOPED_TRACE(exit);
    // Walk from the hallway into the exit's vestibule.
    const Transform& near = world.Object("NearExit" + std::to_string(exit)).transform();
    Player().transform().SetPosition(near.position() - near.forward() * 8.5f + Vector3(0, -1, 0));
    world.Step();
    Face(near.position());
    Hold(KeyCode::W, 2 * kSecond);
    if (exit < 3) {
      EXPECT_EQ(Gc().exitsReached, exit + 1);
      // Its shutter came down in front of the player.
      EXPECT_EQ(world.Object("Entrance" + std::to_string(exit)).transform().position().y, 5);
      EXPECT_EQ(world.scene().name(), "School");
    }
  }
  EXPECT_EQ(world.scene().name(), "Results");
}

TEST_F(PlaythroughTest, AnEndlessGameKeepsItsScore) {
  test::ClickOn(world, "endlessButton");
  world.Step(2);
  ASSERT_EQ(world.scene().name(), "School");
  for (int n = 1; n <= 3; ++n) CollectANotebook();
  world.Step(16 * kSecond);
  WaitToBeCaught();
  ASSERT_EQ(world.scene().name(), "GameOver");
  EXPECT_EQ(Prefs::GetInt("CurrentBooks"), 3);
  EXPECT_EQ(Prefs::GetInt("HighBooks"), 3);
  world.Step();
  EXPECT_EQ(TextOf("scoreText"), "Score:\n3 Notebooks");
  world.Step(6 * kSecond);
  ASSERT_EQ(world.scene().name(), "MainMenu");
  world.Step();
  EXPECT_EQ(TextOf("highScore"), "Endless mode\nHigh Score: 3 Notebooks");
}

TEST_F(PlaythroughTest, ThePauseMenuKeepsTheCursorFreeAndLeadsOutOrBack) {
  test::StartStory(world);
  world.Step(2);
  ASSERT_EQ(world.scene().name(), "School");
  Hold(KeyCode::Escape, 1);
  ASSERT_TRUE(world.Object("PauseMenu").activeSelf());
  EXPECT_EQ(Time::timeScale, 0);
  Gc().LockMouse();  // something locks the cursor while the menu is shown
  world.Step();
  EXPECT_FALSE(Gc().mouseLocked);
  EXPECT_EQ(Input::lockState(), CursorLockMode::None);

  test::ClickOn(world, "resumeButton");
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Input::lockState(), CursorLockMode::Locked);
  Hold(KeyCode::Escape, 1);
  Hold(KeyCode::N, 1);
  EXPECT_EQ(Time::timeScale, 1);
  Hold(KeyCode::Escape, 1);
  Hold(KeyCode::Y, 1);
  EXPECT_EQ(world.scene().name(), "MainMenu");
}

}  // namespace
}  // namespace zudav
