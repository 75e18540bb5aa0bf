/*
 * Checks where the camera stands and looks in relation to the player: following, looking behind,
 * jumping with the rope, facing the teacher after a loss, and upside down. Each test builds its
 * own loaded scene, changes the player or the keys, steps a frame or more so the scripts respond,
 * and compares the camera with the player's position at that moment.
 */
#include "Scripts/Player/CameraScript.h"

#include <gtest/gtest.h>


#include "Platform/Core/Time.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The player scene of the player tests: the camera starts 1 unit above the player.
struct View {
  View() {
    world.LoadFile(ZUDAV_TEST_DATA "/scripts/player_school.json");
    // One frame runs before a test touches anything, so the scripts have started.
    world.Step(1, kFrame);
  }
  CameraScript& cs() { return *world.Object("Main Camera").GetComponent<CameraScript>(); }
  Transform& camera() { return world.Object("Main Camera").transform(); }
  Transform& player() { return world.Object("Player").transform(); }
  PlayerScript& ps() { return *world.Object("Player").GetComponent<PlayerScript>(); }
  void Press(KeyCode key, bool down) {
    world.Key(key, down);
    world.Step(1, kFrame);
  }

  test::TestWorld world;
};

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) { return glm::length(a - b) < tolerance; }

TEST(Camera, FollowsThePlayerAndLooksBehindWhileTheKeyIsHeld) {
  View v;
  v.player().SetEulerAngles({0, 30, 0});
  v.world.Step(1, kFrame);
  EXPECT_TRUE(Near(v.camera().position(), v.player().position() + Vector3(0, 1, 0)));
  EXPECT_TRUE(Near(v.camera().forward(), v.player().forward()));
  v.Press(KeyCode::Space, true);
  EXPECT_TRUE(Near(v.camera().forward(), -v.player().forward()));
  v.Press(KeyCode::Space, false);
  EXPECT_TRUE(Near(v.camera().forward(), v.player().forward()));

  // The same key that looks behind is the jump key during the rope, so the view must stay forward
  // here.
  v.ps().ActivateJumpRope();
  v.Press(KeyCode::Space, true);
  EXPECT_TRUE(Near(v.camera().forward(), v.player().forward())) << "no looking behind during the jump rope";
}

TEST(Camera, JumpsDuringTheJumpRope) {
  View v;
  v.ps().ActivateJumpRope();
  v.Press(KeyCode::Space, true);
  // Held, the key starts a new jump at every landing: about 2v/g long, v^2/2g high.
  float peak = 0;
  int landings = 0;
  // The key press above has already run a frame, so the camera starts in the air. A landing is
  // counted on the change from above 0 to exactly 0, not for each frame on the ground.
  bool inAir = true;
  for (int frame = 0; frame < 120; ++frame) {
    v.world.Step(1, kFrame);
    peak = std::max(peak, v.cs().jumpHeight);
    if (inAir && v.cs().jumpHeight == 0) ++landings;
    inAir = v.cs().jumpHeight > 0;
    if (v.cs().jumpHeight > 0)
      EXPECT_TRUE(Near(v.camera().position(), v.player().position() + Vector3(0, 1 + v.cs().jumpHeight, 0)));
  }
  // With a take-off speed of 7.5 and gravity of 28, the peak is 56.25 / 56, about 1 unit.
  EXPECT_NEAR(peak, 7.5f * 7.5f / (2 * 28), 0.1f);
  // One jump lasts 15 / 28, about 0.54 s, so two seconds hold about 3.7 of them; 3 or 4 landings
  // pass.
  EXPECT_NEAR(landings, 2.0f / (2 * 7.5f / 28), 1);
  v.Press(KeyCode::Space, false);
  // 40 frames are 0.67 s, longer than a whole jump, so whichever jump was under way has ended.
  v.world.Step(40, kFrame);
  EXPECT_EQ(v.cs().jumpHeight, 0);

  // A click starts a jump only when it goes down while the camera rests.
  v.world.Key(KeyCode::Mouse0, true);
  v.world.Step(1, kFrame);
  v.world.Key(KeyCode::Mouse0, false);
  // Six frames after the click, 0.1 s into a jump of 0.54 s, the camera is still well off the
  // ground.
  v.world.Step(5, kFrame);
  EXPECT_GT(v.cs().jumpHeight, 0);
  v.world.Key(KeyCode::Mouse0, true);  // in the air: nothing
  v.world.Step(1, kFrame);
  v.world.Key(KeyCode::Mouse0, false);
  v.world.Step(60, kFrame);
  EXPECT_EQ(v.cs().jumpHeight, 0);
  EXPECT_EQ(v.cs().velocity < 0, true) << "it fell back and was not thrown up again";
}

TEST(Camera, ShowsTheTeachersFaceOnceTheGameIsLostEvenDuringTheJumpRope) {
  View v;
  v.ps().ActivateJumpRope();
  SceneObject& velko = v.world.Object("Velko");
  velko.transform().SetPosition({0, 4, 1});
  // Two frames let the teacher's touch be reported and the camera move to its new place. The rope
  // stays active, so this also shows that the lost game takes precedence over it.
  v.world.Step(2, kFrame);
  ASSERT_TRUE(v.ps().gameOver);
  // The teacher faces east; the camera stands 3.5 in front of it, 0.8 up, looking back at it.
  const Vector3 face = velko.transform().position() + Vector3(0, 0.8f, 0);
  EXPECT_TRUE(Near(v.camera().position(), face + Vector3(3.5f, 0, 0)));
  EXPECT_TRUE(Near(v.camera().forward(), Vector3(-1, 0, 0)));
}

TEST(Camera, SitsBelowThePlayerTurnedUpsideDown) {
  View v;
  v.world.Object("Game Controller").GetComponent<GameControllerScript>()->Fliparoo();
  v.world.Step(1, kFrame);
  // The flip puts the player at height 6 and rolls it by 180 degrees, so the usual offset of 1
  // unit up becomes 1 unit down.
  EXPECT_EQ(v.player().position().y, 6);
  EXPECT_NEAR(v.player().eulerAngles().z, 180, 1e-3f);
  EXPECT_TRUE(Near(v.camera().position(), v.player().position() + Vector3(0, -1, 0)));
  EXPECT_TRUE(Near(v.camera().up(), Vector3(0, -1, 0))) << "the view is upside down too";
}

}  // namespace
}  // namespace zudav
