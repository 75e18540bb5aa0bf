// The chase transition, the pulse with its blur, and the UI shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/PostProcessLayer.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/Effects/ChaseCue.h"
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

// Loads the chase scene with its two placeholders filled in. The default curve rises evenly from 0
// to 1 over one second. Without the pulse, nothing but the transition moves the field of view, and
// an AudioListener takes the free place to keep the component list valid JSON.
struct Chase {
  test::TestWorld world;
  Camera* camera;
  VelkoScript* velko;
  GameControllerScript* gc;
  explicit Chase(bool pulse = true, const std::string& curve = "[[0, 0, 1, 1], [1, 1, 1, 1]]") {
    world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
    std::string text = kChaseScene;
    // Both placeholders are five letters long, hence the 5. The search is case-sensitive, so CURVE
    // does not match the key "fovCurve".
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
  // A beat sets 110, and one frame of easing covers a sixth of the way back to 120: 110 + 10 / 6 =
  // 111.67.
  EXPECT_NEAR(c.camera->fieldOfView, 111.67f, 0.01f) << "a beat at once, already eased one step";
  EXPECT_FALSE(c.blurOn()) << "the blur follows a frame late";
  c.world.Step();
  EXPECT_TRUE(c.blurOn());
  // Frame 0 is the step in which the first beat was seen and frame 1 the one after it, so the loop
  // goes on from 2.
  std::vector<int> beats{0};
  bool restedAt120 = false;
  float previous = c.camera->fieldOfView;
  for (int frame = 2; frame < 200; ++frame) {
    c.world.Step();
    const float fov = c.camera->fieldOfView;
    // Easing only widens the view, so a narrower one than in the last frame marks a beat.
    if (fov < previous) {
      EXPECT_NEAR(fov, 111.67f, 0.01f);
      EXPECT_TRUE(restedAt120) << "eased back to exactly 120 before the next beat";
      beats.push_back(frame);
      restedAt120 = false;
    }
    // Latched until the next beat, which must find that the view has been at exactly 120 since the
    // one before.
    restedAt120 = restedAt120 || fov == 120;
    previous = fov;
  }
  // 0.54 s at 60 frames a second is 32.4 frames, and a beat can fall only on a whole one. Within
  // the 200 frames that puts beats at 33, 66 and so on up to 198.
  for (size_t i = 1; i < beats.size(); ++i) EXPECT_EQ(beats[i] - beats[i - 1], 33) << "0.54 s rounded up to frames";
  c.velko->canChase = false;
  c.world.StepSeconds(2);
  EXPECT_EQ(c.camera->fieldOfView, 120);
  EXPECT_FALSE(c.blurOn());
}

TEST(TransitionController, WidensTheViewAndReddensTheLightOverOneSecondOnce) {
  struct Case {
    const char* curve;
    // The view goes from the scene's 60 to 145, a span of 85, so halfway along the straight curve
    // it is 60 + 42.5 = 102.5.
    float startFov, halfwayFov;
  } cases[] = {
      {"[[0, 0, 1, 1], [1, 1, 1, 1]]", 60, 60 + 0.5f * 85},
      {"[[0, 0], [1, 0]]", 60, 60},    // no widening until the end jumps to 145
      {"[[0, 2], [1, 2]]", 145, 145},  // clamped to all the way
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.curve);
    // No pulse here: it would set the view to 120 as it starts, and the 60 this test begins from
    // would be lost.
    Chase c(false, k.curve);
    // Two frames before the chase, in which the light has to stay the scene's white.
    c.world.Step(2, 0.25f);
    EXPECT_EQ(RenderSettings::Current().ambientLight, Color(1));
    c.gc->spoopMode = true;
    c.world.Step(1, 0.25f);
    EXPECT_EQ(c.camera->fieldOfView, k.startFov) << "t = 0 in the frame the chase is seen";
    EXPECT_EQ(c.world.sounds().size(), 1u) << "its music";
    // The frame above was t = 0, so two more of 0.25 s bring the transition to t = 0.5.
    c.world.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(c.camera->fieldOfView, k.halfwayFov);
    const Color halfway = RenderSettings::Current().ambientLight;
    // Halfway from white to the dark red (0.5, 0, 0): red is at 0.75, green and blue at 0.5, and
    // alpha stays 1.
    EXPECT_FLOAT_EQ(halfway.x, 0.75f);
    EXPECT_FLOAT_EQ(halfway.y, 0.5f);
    EXPECT_FLOAT_EQ(halfway.z, 0.5f);
    EXPECT_FLOAT_EQ(halfway.w, 1);
    // Steps past t = 1, where the view and the light must rest on their end values exactly,
    // whatever the curve says there.
    c.world.Step(3, 0.25f);
    EXPECT_EQ(c.camera->fieldOfView, 145);
    EXPECT_EQ(RenderSettings::Current().ambientLight, Color(0.5f, 0, 0, 1));
    // Drops the flag for a frame and raises it again for two seconds. A transition that started
    // over would play its music a second time.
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
  // Longer than the one-second transition, so the view has had half a second in which a wrong
  // easing towards 120 would show.
  c.world.StepSeconds(1.5f);
  EXPECT_EQ(c.camera->fieldOfView, 145) << "a wider view is not eased";
  c.velko->canChase = true;
  c.world.StepSeconds(0.3f);
  EXPECT_LT(c.camera->fieldOfView, 120);
  // Together with the 0.3 s above this is half a second since the beat: long enough to ease back
  // to 120, yet before the next beat at 0.54 s.
  c.world.StepSeconds(0.2f);
  EXPECT_EQ(c.camera->fieldOfView, 120);
}

// The offset of (30, 40) sets the rectangle away from its anchor, so that the jump there can be
// seen even at intensity 0.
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
  EXPECT_EQ(rect.anchoredPosition(), Vector2(0)) << "jumps to its anchor and rests there";
  world.LoadJson(Shaken(5));
  // Looked up again, because `rect` belongs to the scene that the second load replaced.
  auto& shaken = *world.Object("shaken").GetComponent<RectTransform>();
  Vector2 previous{0};
  int moves = 0;
  for (int i = 0; i < 60; ++i) {
    world.Step();
    const Vector2 p = shaken.anchoredPosition();
    // The bound holds for x and y separately, so the jitter may reach the corners of a square and
    // not just a circle of radius 5.
    EXPECT_LE(std::max(std::abs(p.x), std::abs(p.y)), 5);
    moves += p != previous;
    previous = p;
  }
  // A new position in each of the 60 frames, the first being compared with the anchor itself.
  EXPECT_EQ(moves, 60);
}

TEST(ShakingScript, WithoutARectangleWarnsOnceAnEnablingAndMovesNothing) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [{"id": "plain", "position": [3, 4, 0], "components": [{"type": "ShakingScript"}]}]})");
  world.Step(5);
  SceneObject& plain = world.Object("plain");
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  EXPECT_EQ(plain.transform().position(), Vector3(3, 4, 0));
  // Switching the object off and on enables the script anew. The second warning is counted without
  // a step between, so it has to come from the enabling and not from a frame's update.
  plain.SetActive(false);
  plain.SetActive(true);
  EXPECT_EQ(world.CountLog(LogType::Warning), 2);
}

// The teacher on the player's hallway at a distance; the cue's heartbeat and the camera's grading.
constexpr const char* kCueScene = R"({"objects": [
  {"id": "velko", "name": "Velko", "components": [{"type": "VelkoScript", "enabled": false}]},
  {"id": "player", "name": "Player", "position": [0, 4, 0]},
  {"id": "camera", "name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "AudioListener"},
      {"type": "PostProcessLayer", "vignette": 0.3}]},
  {"id": "cue", "name": "Cue", "components": [{"type": "AudioSource", "clip": "Sounds/Tone.wav", "loop": true, "playOnAwake": false},
      {"type": "ChaseCue", "velko": "velko", "player": "player", "heartbeat": "cue", "grading": "camera",
       "range": 60, "near": 10}]}
]})";

TEST(ChaseCue, AHeartbeatAndAPulsingVignetteGrowAsTheChasingTeacherNears) {
  test::TestWorld world;
  world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
  world.LoadJson(kCueScene);
  auto* velko = world.Object("Velko").GetComponent<VelkoScript>();
  auto* heartbeat = world.Object("Cue").GetComponent<AudioSource>();
  auto* grading = world.Object("Eye").GetComponent<PostProcessLayer>();
  struct Seen {
    bool playing;
    float volume, pitch, darkest, lightest;
  };
  // A second at the teacher's distance: the sound as it ends, the vignette's range over it.
  auto at = [&](float distance, bool canChase) {
    velko->canChase = canChase;
    // The player stands at (0, 4, 0), so this places the teacher exactly `distance` away. The
    // teacher's script is disabled in the scene and does not walk it off again.
    velko->transform().SetPosition({0, 4, -distance});
    // The extremes start at the wrong ends, 0 for the darkest and 1 for the lightest, so the first
    // frame replaces both. A larger vignette value is a darker one.
    Seen seen{false, 0, 0, 0, 1};
    for (int frame = 0; frame < 60; ++frame) {
      world.Step();
      seen.darkest = std::max(seen.darkest, grading->vignette);
      seen.lightest = std::min(seen.lightest, grading->vignette);
    }
    seen.playing = heartbeat->isPlaying();
    seen.volume = heartbeat->volume;
    seen.pitch = heartbeat->pitch;
    return seen;
  };
  const Seen idle = at(20, false);
  EXPECT_FALSE(idle.playing) << "nothing while the teacher cannot chase";
  EXPECT_FLOAT_EQ(idle.darkest, 0.3f);
  EXPECT_FLOAT_EQ(idle.lightest, 0.3f);
  const Seen far = at(80, true);
  EXPECT_FALSE(far.playing) << "out of range";
  EXPECT_FLOAT_EQ(far.darkest, 0.3f);
  const Seen nearing = at(35, true), close = at(10, true);
  EXPECT_TRUE(nearing.playing);
  // The volume grows evenly from 0 at the range of 60 to 1 at the near distance of 10: at 35 units
  // it is (60 - 35) / (60 - 10) = 0.5.
  EXPECT_NEAR(nearing.volume, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(close.volume, 1);
  EXPECT_GT(close.pitch, nearing.pitch) << "the beat quickens";
  EXPECT_GT(nearing.darkest, 0.3f + 0.1f) << "the vignette darkens on the beat";
  EXPECT_GT(close.darkest, nearing.darkest);
  EXPECT_FLOAT_EQ(close.lightest, 0.3f) << "and eases back between beats";
  // The same distance as the loudest case with the chase switched off, so the flag alone must
  // silence it. As darkest and lightest cover the whole second, both being 0.3 means that the
  // vignette is back from the first frame.
  const Seen gone = at(10, false);
  EXPECT_FALSE(gone.playing);
  EXPECT_FLOAT_EQ(gone.lightest, 0.3f);
  EXPECT_FLOAT_EQ(gone.darkest, 0.3f) << "back to the camera's own vignette once the chase ends";
}

}  // namespace
}  // namespace zudav
