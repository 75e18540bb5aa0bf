// The chase transition, the pulse with its blur, and the UI shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/Core/SceneObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/Effects/PulsingScript.h"
#include "Scripts/Effects/TransitionController.h"
#include "Scripts/Effects/ZoomBlurEffect.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// The controller and the teacher only carry the flags that the effects read; the tests set them.
constexpr const char* kChaseScene = R"({"settings": {"ambientLight": [1, 1, 1, 1]}, "objects": [
  {"id": "flags", "components": [{"type": "GameControllerScript", "enabled": false},
                                 {"type": "VelkoScript", "enabled": false}]},
  {"id": "camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 60},
      {"type": "ZoomBlurEffect", "blurMaterial": "Materials/ZoomBlur.json", "enabled": false}, PULSE]},
  {"id": "transition", "components": [{"type": "AudioSource", "clip": "Sounds/Tone.wav", "playOnAwake": false},
      {"type": "TransitionController", "music": "transition", "gc": "flags", "pCam": "camera", "fovCurve": CURVE}]}
]})";

// Builds the chase scene and keeps pointers to the components whose flags the tests set and whose
// values they read. The pointers belong to the loaded scene and last only as long as it does.
struct Chase {
  test::TestWorld world;
  Camera* camera;
  VelkoScript* velko;
  GameControllerScript* gc;
  // The default curve is a straight line from 0 to 1 with a slope of 1 at both ends, so its value
  // equals the time. A test of the transition alone passes false to keep the pulse from touching
  // the field of view.
  explicit Chase(bool pulse = true, const std::string& curve = "[[0, 0, 1, 1], [1, 1, 1, 1]]") {
    world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
    std::string text = kChaseScene;
    // Both placeholders must be in the scene text: replace throws when find comes back without a
    // position. Without the pulse an AudioListener takes its place, because the array has a comma
    // before it and needs one more element.
    text.replace(text.find("PULSE"), 5,
                 pulse ? R"({"type": "PulsingScript", "playerCamera": "camera", "velko": "flags", "zoomBlur": "camera"})"
                       : R"({"type": "AudioListener"})");
    text.replace(text.find("CURVE"), 5, curve);
    world.LoadJson(text);
    camera = world.Object("camera").GetComponent<Camera>();
    velko = world.Object("flags").GetComponent<VelkoScript>();
    gc = world.Object("flags").GetComponent<GameControllerScript>();
  }
  bool blurOn() { return world.Object("camera").GetComponent<ZoomBlurEffect>()->enabled; }
};

TEST(PulsingScript, BeatsBetween110And120EveryHalfSecondWhileTheTeacherCanChase) {
  Chase c;
  c.world.StepSeconds(1);
  EXPECT_EQ(c.camera->fieldOfView, 120) << "set to the default when it starts";
  EXPECT_FALSE(c.blurOn());
  c.velko->canChase = true;
  c.world.Step();
  // A beat sets 110, and one frame of 1/60 s brings back 1.67 of the 10 degrees to 120 before the
  // test can look, so 110 itself is never seen here.
  EXPECT_NEAR(c.camera->fieldOfView, 111.67f, 0.01f) << "a beat at once, already eased one step";
  EXPECT_FALSE(c.blurOn()) << "the blur follows a frame late";
  c.world.Step();
  EXPECT_TRUE(c.blurOn());
  // Frame 0 is the step that gave the first beat and frame 1 the step after it, so the loop counts
  // on from 2.
  std::vector<int> beats{0};
  bool restedAt120 = false;
  float previous = c.camera->fieldOfView;
  for (int frame = 2; frame < 200; ++frame) {
    c.world.Step();
    const float fov = c.camera->fieldOfView;
    // Easing only widens the view, so a value smaller than the last one marks a new beat.
    if (fov < previous) {
      EXPECT_NEAR(fov, 111.67f, 0.01f);
      EXPECT_TRUE(restedAt120) << "eased back to exactly 120 before the next beat";
      beats.push_back(frame);
      restedAt120 = false;
    }
    // An exact comparison on purpose: the easing has to land on 120 and not merely come close to
    // it.
    restedAt120 = restedAt120 || fov == 120;
    previous = fov;
  }
  // 0.54 s is 32.4 frames at 60 a second, so a beat can only come on the 33rd.
  for (size_t i = 1; i < beats.size(); ++i) EXPECT_EQ(beats[i] - beats[i - 1], 33) << "0.54 s rounded up to frames";
  c.velko->canChase = false;
  c.world.StepSeconds(2);
  EXPECT_EQ(c.camera->fieldOfView, 120);
  EXPECT_FALSE(c.blurOn());
}

TEST(TransitionController, WidensTheViewAndReddensTheLightOverOneSecondOnce) {
  struct Case {
    const char* curve;
    float startFov, halfwayFov;
  } cases[] = {
      {"[[0, 0, 1, 1], [1, 1, 1, 1]]", 60, 60 + 0.5f * 85},
      {"[[0, 0], [1, 0]]", 60, 60},    // no widening until the end jumps to 145
      {"[[0, 2], [1, 2]]", 145, 145},  // clamped to all the way
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.curve);
    Chase c(false, k.curve);
    // Quarter-second frames are exact in binary, so the times 0, 0.25, 0.5 and 1 are met without
    // rounding and most values can be compared for equality.
    c.world.Step(2, 0.25f);
    EXPECT_EQ(RenderSettings::Current().ambientLight, Color(1));
    c.gc->spoopMode = true;
    // The first chase frame shows the curve at time 0. The curve that is 2 throughout is clamped
    // to 1 and so gives 60 + 85 = 145 at once.
    c.world.Step(1, 0.25f);
    EXPECT_EQ(c.camera->fieldOfView, k.startFov) << "t = 0 in the frame the chase is seen";
    EXPECT_EQ(c.world.sounds().size(), 1u) << "its music";
    // Time 0.5. With the straight curve the view is 60 + 0.5 * 85 = 102.5. The light does not
    // follow the curve: it is halfway from white to (0.5, 0, 0), which is (0.75, 0.5, 0.5) in all
    // three cases.
    c.world.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(c.camera->fieldOfView, k.halfwayFov);
    const Color halfway = RenderSettings::Current().ambientLight;
    EXPECT_FLOAT_EQ(halfway.x, 0.75f);
    EXPECT_FLOAT_EQ(halfway.y, 0.5f);
    EXPECT_FLOAT_EQ(halfway.z, 0.5f);
    EXPECT_FLOAT_EQ(halfway.w, 1);
    // Time 1.25, past the end. The final view is 145 even for the curve that is 0 throughout, so
    // it is set outright and not read from the curve.
    c.world.Step(3, 0.25f);
    EXPECT_EQ(c.camera->fieldOfView, 145);
    EXPECT_EQ(RenderSettings::Current().ambientLight, Color(0.5f, 0, 0, 1));
    // The chase goes off for a frame and comes back. A second transition would play the music
    // again and add a second sound.
    c.gc->spoopMode = false;
    c.world.Step(1, 0.25f);
    c.gc->spoopMode = true;
    c.world.Step(8, 0.25f);
    EXPECT_EQ(c.world.sounds().size(), 1u) << "once a scene";
  }
}

TEST(PulsingScript, AfterTheTransitionTheFirstBeatNarrowsAndEasesBackOnlyToTheDefault) {
  Chase c;
  c.gc->spoopMode = true;
  c.world.StepSeconds(1.5f);
  // The pulse runs beside the transition here, and its easing towards 120 must not pull the wider
  // view back.
  EXPECT_EQ(c.camera->fieldOfView, 145) << "a wider view is not eased";
  c.velko->canChase = true;
  // The first beat comes at once and is still easing after 0.3 s. At 0.5 s it has reached 120, and
  // the next beat, due 33 frames or 0.55 s after the first, has not yet come.
  c.world.StepSeconds(0.3f);
  EXPECT_LT(c.camera->fieldOfView, 120);
  c.world.StepSeconds(0.2f);
  EXPECT_EQ(c.camera->fieldOfView, 120);
}

// std::to_string writes a plain decimal such as 5.000000, which JSON accepts as it is.
std::string Shaken(float intensity) {
  return R"({"objects": [{"id": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "shaken", "position": [30, 40, 0], "components": [{"type": "RectTransform"},
        {"type": "ShakingScript", "Intensity": )" + std::to_string(intensity) + "}]}]}]}";
}

TEST(ShakingScript, JittersAboutTheAnchorWithinItsIntensity) {
  test::TestWorld world;
  world.LoadJson(Shaken(0));
  world.Step(3);
  auto& rect = *world.Object("shaken").GetComponent<RectTransform>();
  // The scene places the rectangle at (30, 40), so even an intensity of 0 moves it: the shake sets
  // a position about the anchor and does not add to the present one.
  EXPECT_EQ(rect.anchoredPosition(), Vector2(0)) << "jumps to its anchor and rests there";
  world.LoadJson(Shaken(5));
  // The second load has a rectangle of its own, so the one found above must not be used from here
  // on.
  auto& shaken = *world.Object("shaken").GetComponent<RectTransform>();
  Vector2 previous{0};
  int moves = 0;
  for (int i = 0; i < 60; ++i) {
    world.Step();
    const Vector2 p = shaken.anchoredPosition();
    // The larger of the two coordinates is tested, so the jitter fills a square of 5 either way,
    // whose corners lie further than 5 from the centre.
    EXPECT_LE(std::max(std::abs(p.x), std::abs(p.y)), 5);
    // A new offset is expected in each of the 60 frames, the first included, as it is compared
    // with the anchor itself.
    moves += p != previous;
    previous = p;
  }
  EXPECT_EQ(moves, 60);
}

TEST(ShakingScript, WithoutARectangleWarnsOnceAnEnablingAndMovesNothing) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [{"id": "plain", "position": [3, 4, 0], "components": [{"type": "ShakingScript"}]}]})");
  world.Step(5);
  SceneObject& plain = world.Object("plain");
  // Five frames and still one warning, so it is not given per frame. Switching the object off and
  // on below brings exactly one more.
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  EXPECT_EQ(plain.transform().position(), Vector3(3, 4, 0));
  plain.SetActive(false);
  plain.SetActive(true);
  EXPECT_EQ(world.CountLog(LogType::Warning), 2);
}

}  // namespace
}  // namespace zudav
