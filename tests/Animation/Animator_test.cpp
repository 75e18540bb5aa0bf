/*
 * Runs animators over a small test component and a child transform, and checks states, poses and
 * warnings after a counted number of fixed frames. The fixture loads one scene object with a
 * controller read from the test data. Its tests set parameters or call Play, step the world, then
 * read back the state name and the values the clips wrote. Two further tests need no fixture: one
 * feeds broken controller JSON straight to the parser, the other runs a scene whose clip holds a
 * key that the field refuses.
 */
#include <gtest/gtest.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/Serialization/SceneFile.h"
#include "support/TestWorld.h"

namespace zudav {

// Stands in for the sprite renderers and images that clips drive by field name.
struct AnimTestFace : Component {
  std::string look;
  float openness = 0;
};
// Clips and the scene JSON reach the component and its fields by these strings, so a renamed
// string must be changed in the test data too.
ZUDAV_REGISTER(AnimTestFace) {
  Register<AnimTestFace>("AnimTestFace").Field("look", &AnimTestFace::look).Field("openness", &AnimTestFace::openness);
}

namespace {

// A tenth of a second, so step counts read as tenths: five frames cover the 0.5 s Sad clip.
constexpr float kFrame = 0.1f;

struct AnimatorTest : ::testing::Test {
  test::TestWorld world;
  SceneObject* face = nullptr;
  Animator* animator = nullptr;

  // The assets folder must be set before the scene loads, because the controller is named by a
  // path relative to it. The child is there for clips that move a transform below the animator's
  // own object.
  void SetUp() override {
    world.UseAssets(ZUDAV_TEST_DATA);
    world.LoadJson(R"({"objects": [{"id": "face", "components": [{"type": "AnimTestFace"},
        {"type": "Animator", "controller": "anim_face.json"}], "children": [{"id": "Mouth"}]}]})");
    face = &world.Object("face");
    animator = face->GetComponent<Animator>();
  }
  std::string look() const { return face->GetComponent<AnimTestFace>()->look; }
  float mouthY() const { return face->transform().Find("Mouth")->localPosition().y; }
};

TEST_F(AnimatorTest, ATriggerFiresOneTransition) {
  world.Step(1, kFrame);
  animator->SetTrigger("swing");  // from any state to Swing, and from Swing on to Spun
  world.Step(1, kFrame);
  EXPECT_TRUE(animator->IsInState("Swing"));
  // The first transition used the trigger up. Were it still set, these frames would carry the
  // animator on to Spun.
  world.Step(3, kFrame);
  EXPECT_TRUE(animator->IsInState("Swing"));
  // Both calls come before a step, so the reset withdraws the trigger before any transition can
  // see it.
  animator->SetTrigger("swing");
  animator->ResetTrigger("swing");
  world.Step(1, kFrame);
  EXPECT_TRUE(animator->IsInState("Swing"));
  animator->SetTrigger("swing");
  world.Step(1, kFrame);
  EXPECT_TRUE(animator->IsInState("Spun"));
  animator->SetFloat("mood", 0.5f);  // greater than 0.5 is asked
  world.Step(1, kFrame);
  EXPECT_TRUE(animator->IsInState("Spun"));
  animator->SetFloat("mood", 0.75f);
  world.Step(1, kFrame);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, StatesPoseTheirClipsAndLeaveAtTheirExitTime) {
  world.Step(1, kFrame);
  EXPECT_EQ(look(), "open");
  world.Step(5, kFrame);  // 0.6 s into the looping blink
  EXPECT_EQ(look(), "shut");
  world.Step(5, kFrame);  // 1.1 s: the loop began again
  EXPECT_EQ(look(), "open");

  animator->SetBool("sad", true);
  EXPECT_TRUE(animator->GetBool("sad"));
  // The parameter reads back at once, but the state changes only in a step. The frame that enters
  // Sad shows its time 0, so two more frames make 0.2 s.
  world.Step(1, kFrame);
  EXPECT_TRUE(animator->IsInState("Sad"));
  world.Step(2, kFrame);  // 0.2 s into Sad
  EXPECT_NEAR(mouthY(), -0.352f, 1e-4f);  // eased: 3·0.4² − 2·0.4³ of the way down
  // The same easing seen from the other end: 1 − 0.352 = 0.648.
  EXPECT_NEAR(face->GetComponent<AnimTestFace>()->openness, 0.648f, 1e-4f);
  animator->SetBool("sad", false);
  world.Step(3, kFrame);  // the clip ends at 0.5 s, the exit time
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(mouthY(), -1, 1e-5f);  // Idle does not move the mouth: it stays where Sad left it
}

TEST_F(AnimatorTest, PlayPosesAtOnceAndTheTimeScaleHoldsIt) {
  world.Step(1, kFrame);
  animator->Play("Sad", -1, 0.5f);
  // No step has run since Play, so the pose was written inside the call. Halfway through, the
  // easing gives 3·0.5² − 2·0.5³ = 0.5.
  EXPECT_NEAR(mouthY(), -0.5f, 1e-5f);
  world.Step(1, kFrame);  // the pose Play set holds for this frame
  EXPECT_NEAR(mouthY(), -0.5f, 1e-5f);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.5f, 1e-5f);
  Time::timeScale = 0;
  world.Step(3, kFrame);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.5f, 1e-5f);
  // The scale is static, not part of the animator, and has to be 1 again for the next step to
  // advance.
  Time::timeScale = 1;
  animator->speed = 0.5f;
  world.Step(1, kFrame);
  // At half speed a 0.1 s frame advances 0.05 s, a tenth of the 0.5 s clip: 0.5 + 0.1 = 0.6.
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.6f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutAndChangeNothing) {
  animator->SetBool("happy", true);
  animator->SetBool("swing", true);  // a trigger, not a bool
  animator->Play("Dance");
  EXPECT_FALSE(animator->GetBool("happy"));
  // The fourth warning comes from the GetBool call just above, so reading an unknown name warns as
  // well.
  EXPECT_EQ(world.CountLog(LogType::Warning), 4);
  EXPECT_TRUE(animator->IsInState("Idle"));
  Animator bare;
  EXPECT_EQ(bare.GetCurrentStateName(), "");
}

TEST(AnimatorController, RejectsFilesItCannotPlay) {
  const std::string state = R"({"name": "A"})";
  struct Case {
    std::string json, message;
  };
  // Each file has a single fault, so the message shows which check refused it. The one with the
  // unknown state, for instance, gives an exit time so as not to fail for lacking one.
  const Case cases[] = {
      {R"({"states": []})", "needs \"states\""},
      {R"({"parameters": {"p": "yes"}, "states": [)" + state + "]}", "no usable default"},
      {R"({"states": [)" + state + "," + state + "]}", "two states"},
      {R"({"default": "B", "states": [)" + state + "]}", "\"default\""},
      {R"({"states": [)" + state + R"(], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "unknown state \"B\""},
      {R"({"states": [)" + state + R"(], "transitions": [{"from": "any", "to": "A"}]})", "needs an \"exitTime\""},
      {R"({"states": [)" + state + R"(], "transitions": [{"from": "any", "to": "A", "conditions": [{"param": "q"}]}]})",
       "unknown parameter"},
      {R"({"parameters": {"b": true}, "states": [)" + state +
           R"(], "transitions": [{"from": "any", "to": "A", "conditions": [{"param": "b", "greater": 1}]}]})",
       "a bool is compared"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"component": "Nothing", "field": "x", "keys": []}]}}]})",
       "unknown component type"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"component": "Transform", "field": "size", "keys": []}]}}]})",
       "has no field \"size\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      AnimatorController::FromJson(Json::parse(c.json), "test");
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A key the field refuses is reported once, naming the controller's file and the state, however
// often the clip loops.
TEST(Animator, ARefusedKeyIsReportedOnceWithItsFileAndState) {
  test::TestWorld world;
  world.UseAssets(ZUDAV_TEST_DATA "/baddata");
  world.engine().ActivateScene(LoadSceneFile("AnimatedBadColor"));
  world.StepSeconds(2);
  // Stops the test unless there is exactly one error, since the next check reads the last log
  // entry.
  ASSERT_EQ(world.CountLog(LogType::Error), 1);
  // A search with rfind from position 0 matches only at the start, so the reason after the colon
  // may be worded freely.
  EXPECT_EQ(world.log().back().message.rfind(
                "animator \"Animators/BadColor.json\", state \"Blink\": cannot set SpriteRenderer.color: ", 0),
            0u)
      << world.log().back().message;
}

}  // namespace
}  // namespace zudav
