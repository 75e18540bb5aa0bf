// Billboards, the ghost trail, the ambience and lip sync.
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Picture/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Effects/AmbienceScript.h"
#include "Scripts/Effects/LipSync.h"
#include "Scripts/Effects/SingleScriptGhostEffect.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Compares by component with a small tolerance, since directions that come out of rotations carry
// rounding errors.
void ExpectSameDirection(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Billboard, FacesTheWayTheCameraLooksWithoutRollWhereverTheCameraStands) {
  test::TestWorld world;
  // The camera is pitched, turned and also rolled by 10 degrees. The roll tells the two billboards
  // apart: one must drop it, the other must take it over.
  world.LoadJson(R"({"objects": [
    {"id": "camera", "tag": "MainCamera", "rotation": [-20, 35, 10], "components": [{"type": "Camera"}]},
    {"id": "flat", "position": [5, 0, 8], "components": [{"type": "Billboard"}]},
    {"id": "trembling", "position": [-5, 0, 8], "components": [{"type": "SeizureBillboard"}]}]})");
  world.Step();
  Transform& camera = world.Object("camera").transform();
  // The camera keeps its rotation and only moves. A billboard that turned towards the camera's
  // position would pass at neither place, and would change between the two.
  for (Vector3 at : {Vector3(0), Vector3(40, 3, 0)}) {
    camera.SetPosition(at);
    world.Step();
    Transform& flat = world.Object("flat").transform();
    ExpectSameDirection(flat.forward(), camera.forward());
    // A right vector without a vertical part means that the picture's lower edge is level, however
    // the camera is tilted.
    EXPECT_NEAR(flat.right().y, 0, 1e-4f) << "no roll";
    Transform& trembling = world.Object("trembling").transform();
    ExpectSameDirection(trembling.forward(), camera.forward());
    ExpectSameDirection(trembling.up(), camera.up());  // upright to the camera when it does not tremble
  }
}

// A sprite flipped sideways with its ghosts made every `interval` seconds.
std::string Ghosting(float interval, float lifetime = 0.4f) {
  return R"({"objects": [{"id": "runner", "position": [1, 2, 3], "scale": [2, 2, 2], "components": [
    {"type": "SpriteRenderer", "sprite": "Pictures/Picture0.png", "flipX": true, "sortingOrder": 3},
    {"type": "SingleScriptGhostEffect", "isGhosting": true, "ghostInterval": )" + std::to_string(interval) +
         R"(, "ghostLifetime": )" + std::to_string(lifetime) + "}]}]}";
}

// Ghosts are separate objects in the scene and are found by name. The pointers are borrowed from
// the scene, so a caller must not keep them over a step that may remove a ghost.
std::vector<SceneObject*> Ghosts(test::TestWorld& world) {
  std::vector<SceneObject*> out;
  for (auto& o : world.scene().objects())
    if (o->name == "GhostSprite") out.push_back(o.get());
  return out;
}

TEST(SingleScriptGhostEffect, MakesAGhostEveryThirdFrameAtSixtyAndNoneWhenOff) {
  test::TestWorld world;
  world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
  world.LoadJson(Ghosting(0.05f, 10));  // none fades within the test
  auto& effect = *world.Object("runner").GetComponent<SingleScriptGhostEffect>();
  std::vector<size_t> counts;
  for (int frame = 1; frame <= 60; ++frame) {
    world.Step();
    // The index is one less than the frame: counts[2] is taken after frame 3, when 3/60 s reaches
    // the interval of 0.05 s. Sixty frames make 60 / 3 = 20 ghosts.
    counts.push_back(Ghosts(world).size());
  }
  EXPECT_EQ(counts[1], 0u);
  EXPECT_EQ(counts[2], 1u) << "the third frame";
  EXPECT_EQ(counts[5], 2u);
  EXPECT_EQ(counts.back(), 20u);
  effect.isGhosting = false;
  world.Step(60);
  EXPECT_EQ(Ghosts(world).size(), 20u) << "none made while off";
}

TEST(SingleScriptGhostEffect, AGhostStaysFlippedAndTintedAndFadesFrom06To0InItsLifetime) {
  test::TestWorld world;
  world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
  world.LoadJson(Ghosting(0.1f));
  // One frame as long as the interval makes exactly one ghost. The effect is then told to stop
  // making more, so the same ghost can be followed to its end.
  world.Step(1, 0.1f);
  world.Object("runner").GetComponent<SingleScriptGhostEffect>()->isGhosting = false;
  ASSERT_EQ(Ghosts(world).size(), 1u);
  SceneObject& ghost = *Ghosts(world)[0];
  auto& sr = *ghost.GetComponent<SpriteRenderer>();
  EXPECT_TRUE(sr.flipX);
  EXPECT_EQ(sr.sortingOrder, 2) << "behind the sprite";
  EXPECT_EQ(ghost.transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(ghost.transform().localScale(), Vector3(2));
  // Each frame of 0.1 s is a quarter of the 0.4 s lifetime and takes 0.15 from the 0.6, so the
  // loop sees 0.45, 0.30 and 0.15, and 0 comes after it.
  float expected = 0.6f * 0.75f;  // the fade's first step is in the frame it is made
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_NEAR(sr.color.w, expected, 1e-5f);
    EXPECT_EQ(Vector3(sr.color), Vector3(0.5f, 0.8f, 1));
    world.Step(1, 0.1f);
    expected -= 0.15f;
  }
  // The ghost is still in the scene in the frame in which it becomes invisible, which is why its
  // renderer may be read here but not after the next steps.
  EXPECT_NEAR(sr.color.w, 0, 1e-5f);
  world.Step(2, 0.1f);
  EXPECT_TRUE(Ghosts(world).empty());
}

TEST(SingleScriptGhostEffect, GhostsGoWithTheEffectWhenItIsSwitchedOff) {
  test::TestWorld world;
  world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
  world.LoadJson(Ghosting(0.05f));
  world.Step(10);
  ASSERT_FALSE(Ghosts(world).empty());
  // Switching the object off also stops its effect. Eleven frames are about 0.18 s, less than half
  // of a ghost's lifetime, so the ghosts cannot have gone by fading out.
  world.Object("runner").SetActive(false);
  world.Step();
  EXPECT_TRUE(Ghosts(world).empty());
}

// The ambience starts at the origin and the target is elsewhere, so its position shows whether a
// sound was placed at the target.
constexpr const char* kAmbience = R"({"objects": [
  {"id": "target", "position": [7, 0, 9]},
  {"id": "ambience", "components": [{"type": "AudioSource", "clip": "Sounds/Tone.wav", "loop": true, "playOnAwake": false},
      {"type": "AmbienceScript", "aiLocation": "target", "audioDevice": "ambience", "sounds": ["Sounds/Tone.wav"]}]}]})";

TEST(AmbienceScript, NowAndThenPlaysAtTheTargetButNeverOverItself) {
  // A fixed seed makes the random draws, and so the number of plays below, the same on each run.
  test::TestWorld world(7);
  world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
  world.LoadJson(kAmbience);
  world.Step();
  SceneObject& ambience = world.Object("ambience");
  auto& script = *ambience.GetComponent<AmbienceScript>();
  ambience.GetComponent<AudioSource>()->Play();  // a loop: it plays throughout
  // With about one call in 98 taking effect, 2000 calls would almost surely start a sound if the
  // playing loop did not hold them back.
  for (int i = 0; i < 2000; ++i) script.PlayAudio();
  EXPECT_EQ(world.sounds().size(), 1u) << "the loop only";
  EXPECT_EQ(ambience.transform().position(), Vector3(0));
  ambience.GetComponent<AudioSource>()->Stop();
  for (int i = 0; i < 2000; ++i) {
    script.PlayAudio();
    world.Step(1, 0.25f);  // longer than the tone
  }
  // The loop's own start is in the record too and is taken off. 2000 / 98 is about 20, and the
  // limits of 8 and 40 leave room for another order of draws.
  const size_t plays = world.sounds().size() - 1;
  EXPECT_GT(plays, 8u);
  EXPECT_LT(plays, 40u) << "about one call in 98";
  EXPECT_TRUE(world.sounds().back().oneShot);
  EXPECT_EQ(ambience.transform().position(), Vector3(7, 0, 9));
}

// A voice of constant loudness, so the mean absolute sample is `level`.
struct Speaker {
  test::TestWorld world;
  LipSync* lips;
  SpriteRenderer* mouth;
  // The face object is renderer, voice and lip sync in one. The flag chooses between four synced
  // sprites and two alternative ones, so the tests can see that each set is indexed by its own
  // length.
  explicit Speaker(bool alt) {
    world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
    world.LoadJson(std::string(R"({"objects": [{"id": "face", "components": [
      {"type": "SpriteRenderer"}, {"type": "AudioSource", "playOnAwake": false, "loop": true},
      {"type": "LipSync", "useSprites": true, "audioDevice": "face", "altSprites": )") + (alt ? "true" : "false") + R"(,
       "syncedSprites": ["Pictures/Picture0.png", "Pictures/Picture1.png", "Pictures/Picture2.png", "Pictures/Picture3.png"],
       "syncedAltSprites": ["Pictures/Picture4.png", "Pictures/Rare.png"]}]}]})");
    lips = world.Object("face").GetComponent<LipSync>();
    mouth = world.Object("face").GetComponent<SpriteRenderer>();
  }
  // The mouth shown after speaking at `level` for a while, in frames of `dt`.
  std::string MouthAt(float level, float dt) {
    auto& voice = *world.Object("face").GetComponent<AudioSource>();
    // One second of samples that all have the same value, so it does not matter which part of the
    // clip is measured. The source loops, so the voice cannot run out during long frames.
    voice.clip = AudioClip::FromSamples(std::vector<float>(48000, level), 1, 48000);
    voice.Play();
    world.Step(3, dt);
    const std::string& path = mouth->sprite->path;
    return path.substr(path.rfind('/') + 1);
  }
};

TEST(LipSync, OpensTheMouthByLoudnessAndMovesOnInLongFrames) {
  // The table follows v, ten times the level. With four sprites the last index is 3, so v 0.5
  // gives 1.5, cut to 1. A frame of 0.1 s adds one, making 2, and from index 3 it wraps to 0. The
  // alternative set has only indices 0 and 1, so v 1 gives 1 and a long frame wraps it to 0.
  struct Case {
    float level;
    float dt;
    bool alt;
    const char* mouth;
  } cases[] = {
      {0.005f, 1.0f / 60, false, "Picture0.png"},  // v 0.05: silent
      {0.05f, 1.0f / 60, false, "Picture1.png"},   // v 0.5: 1.5 down to 1
      {0.1f, 1.0f / 60, false, "Picture3.png"},    // v 1: widest
      {0.05f, 0.1f, false, "Picture2.png"},        // a long frame moves on by one
      {0.1f, 0.1f, false, "Picture0.png"},         // and the widest wraps
      {0.1f, 1.0f / 60, true, "Rare.png"},         // the shorter alternative set ends at its own last
      {0.1f, 0.1f, true, "Picture4.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.dt << " " << c.alt);
    Speaker s(c.alt);
    EXPECT_EQ(s.MouthAt(c.level, c.dt), c.mouth);
  }
}

TEST(LipSync, KeepsItsLastMouthWhenTheVoiceStops) {
  Speaker s(false);
  EXPECT_EQ(s.MouthAt(0.1f, 1.0f / 60), "Picture3.png");
  // Silence from a stopped source is not the same as a quiet voice: the quiet one closes the mouth
  // to Picture0, while here the widest mouth must stay.
  s.world.Object("face").GetComponent<AudioSource>()->Stop();
  s.world.Step(5);
  EXPECT_TRUE(s.mouth->sprite->path.ends_with("Picture3.png"));
}

}  // namespace
}  // namespace zudav
