// The school played by touch only, as a runner script plays it: a tap on the menu, the stick to
// walk, a drag to turn, the take button on a notebook. The controls lie where the school's touch
// canvas puts them on the default 1280x720 screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "support/TestWorld.h"
#include "Platform/UI/UISystem.h"
#include "Platform/UI/Graphic.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {
namespace {

struct TouchPlayTest : ::testing::Test {
  test::TestWorld world;

  void SetUp() override {
    world.prefs().SetFloat("MouseSensitivity", 200);
    world.engine().LoadSceneNow("MainMenu");
    world.Step(5);  // past the menu's first frames, which set up its screens
  }
  Vector2 Centre(const std::string& name) {
    return world.Object(name).GetComponent<RectTransform>()->screenRect().center();
  }
  // Runner-script lines, their frames counted from the next one; then plays until they are done.
  void Play(const std::string& lines, int frames) {
    std::string script;
    size_t from = 0;
    while (from < lines.size()) {
      const size_t end = lines.find('\n', from);
      const std::string line = lines.substr(from, end - from);
      const size_t space = line.find(' ');
      script += std::to_string(Time::frameCount + std::stoull(line.substr(0, space))) + line.substr(space) + "\n";
      from = end == std::string::npos ? lines.size() : end + 1;
    }
    world.Script(script);
    world.Step(frames);
  }
  std::string At(Vector2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }
  SceneObject& Player() { return world.Object("Player"); }
};

TEST_F(TouchPlayTest, TapIntoAStoryGameWalkTurnAndTakeANotebook) {
  const std::string story = At(Centre("storyButton"));
  Play("1 touch 1 down " + story + "\n2 touch 1 up " + story, 4);
  ASSERT_EQ(world.scene().name(), "School");
  ASSERT_EQ(Input::lockState(), CursorLockMode::Locked);
  const Vector3 start = Player().transform().position();

  // Thumb on the stick's ring, pushed all the way up for half a second: five units ahead.
  const Vector2 ring = Centre("touchStickBase");
  const std::string pushed = At(ring + Vector2(0, 200));
  Play("1 touch 1 down " + At(ring) + "\n2 touch 1 move " + pushed + "\n32 touch 1 up " + pushed, 34);
  EXPECT_TRUE(Input::touchControlsShown());
  EXPECT_NEAR(Player().transform().position().z - start.z, 5, 0.5);

  // Another finger drags half the screen's height to the right: a quarter turn at this sensitivity.
  Play("1 touch 2 down 800 500\n2 touch 2 move 1160 500\n3 touch 2 up 1160 500", 4);
  EXPECT_NEAR(Player().transform().eulerAngles().y, 90, 0.5);

  // Put in the classroom behind the hallway's wall, south of its notebook, the player turns back
  // to face north with a drag to the left and takes the notebook with the take button.
  Play("1 set Player/Transform.position [15,4,-121]\n2 touch 2 down 1160 500\n3 touch 2 move 800 500\n"
       "4 touch 2 up 800 500",
       5);
  EXPECT_NEAR(std::remainder(Player().transform().eulerAngles().y, 360.0f), 0, 0.5);
  const std::string take = At(Centre("touchTake"));
  Play("1 touch 3 down " + take + "\n2 touch 3 up " + take, 3);
  EXPECT_EQ(world.Object("Game Controller").GetComponent<GameControllerScript>()->notebooks, 1);
}

TEST_F(TouchPlayTest, SlotsSelectByTapAndThePauseButtonPausesAMenuThatWorksByTap) {
  const std::string story = At(Centre("storyButton"));
  Play("1 touch 1 down " + story + "\n2 touch 1 up " + story, 4);
  ASSERT_EQ(world.scene().name(), "School");
  GameControllerScript& gc = *world.Object("Game Controller").GetComponent<GameControllerScript>();
  const auto tap = [&](const std::string& name) {
    const std::string at = At(Centre(name));
    Play("1 touch 4 down " + at + "\n2 touch 4 up " + at, 3);
  };
  tap("itemSlot3");
  EXPECT_EQ(gc.itemSelected, 3);
  tap("touchPause");
  EXPECT_TRUE(gc.pauseMenu->activeSelf());
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_FALSE(world.Object("TouchControls").GetComponent<Canvas>()->enabled) << "the pause menu takes the taps";
  tap("resumeButton");
  EXPECT_FALSE(gc.pauseMenu->activeSelf());
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Input::lockState(), CursorLockMode::Locked);
}

}  // namespace
}  // namespace zudav
