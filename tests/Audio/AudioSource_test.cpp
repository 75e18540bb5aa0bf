#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/EventList.h"
#include "Platform/Core/Time.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr float kFrame = 1.0f / 60.0f;  // 800 sample frames of the mixer

// A mono clip at the mixer's own rate whose frame i holds value(i).
std::shared_ptr<AudioClip> Clip(float seconds, float (*value)(int) = [](int) { return 0.5f; }) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = value(static_cast<int>(i));
  return AudioClip::FromSamples(std::move(samples), 1, kRate);
}

struct AudioTest : ::testing::Test {
  test::TestWorld world;
  AudioSource& source = world.scene().CreateObject("speaker").AddComponent<AudioSource>();

  // Frames stepped until the source falls silent (at most `limit`).
  int FramesUntilSilent(int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      world.Step(1, kFrame);
      if (!source.isPlaying()) return frame;
    }
    return -1;
  }
};

TEST_F(AudioTest, OneShotsKeepThePlayingFlagUntilTheLastEnds) {
  source.PlayOneShot(Clip(0.1f));
  source.PlayOneShot(Clip(0.25f));
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(FramesUntilSilent(), 15);  // 0.25 s of 1/60 s frames
  // Play does not cut a one-shot short, and the flag waits for both.
  source.clip = Clip(0.05f);
  source.PlayOneShot(Clip(0.2f));
  source.Play();
  EXPECT_EQ(FramesUntilSilent(), 12);
}

TEST_F(AudioTest, PlaybackLengthFollowsPitchAndIgnoresTheTimeScale) {
  struct Case {
    float pitch, timeScale;
    int frames;
  };
  for (const Case c : {Case{1, 1, 30}, Case{2, 1, 15}, Case{0.5f, 1, 60}, Case{1, 0, 30}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
    Time::timeScale = c.timeScale;
    source.clip = Clip(0.5f);
    source.pitch = c.pitch;
    source.Play();
    EXPECT_EQ(FramesUntilSilent(), c.frames);
  }
  Time::timeScale = 1;
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  source.clip = Clip(1);
  source.Play();
  world.Step(6, kFrame);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  world.Step(60, kFrame);
  EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  world.Step(6, kFrame);
  EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0);
  // One-shots are held too: 0.1 s of this one remain after the pause.
  source.PlayOneShot(Clip(0.2f));
  world.Step(6, kFrame);
  source.Pause();
  world.Step(60, kFrame);
  source.UnPause();
  EXPECT_EQ(FramesUntilSilent(), 6);
}

TEST_F(AudioTest, TimeSeeksAndLoopingWrapsAround) {
  source.clip = Clip(0.5f);
  source.SetTime(0.25f);  // before Play: where it starts
  source.Play();
  world.Step(6, kFrame);
  EXPECT_NEAR(source.time(), 0.35f, 1e-4f);
  source.loop = true;
  world.Step(12, kFrame);  // 0.35 + 0.2 runs past the end
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.05f, 1e-4f);
  source.SetTime(0.4f);
  EXPECT_NEAR(source.time(), 0.4f, 1e-4f);
}

TEST_F(AudioTest, OutputDataHoldsTheLatestMixedSamples) {
  source.clip = Clip(1, [](int i) { return (i % 1000) / 1000.0f; });
  source.volume = 0.5f;
  source.Play();
  world.Step(2, kFrame);  // 1600 sample frames mixed
  float left[AudioMixer::kOutputDataLength], right[AudioMixer::kOutputDataLength];
  source.GetOutputData(left, 0);
  source.GetOutputData(right, 1);
  for (int i = 0; i < AudioMixer::kOutputDataLength; ++i) {
    const int frame = 1600 - AudioMixer::kOutputDataLength + i;
    ASSERT_FLOAT_EQ(left[i], 0.5f * (frame % 1000) / 1000.0f) << i;
    ASSERT_FLOAT_EQ(right[i], left[i]) << i;  // a mono clip is heard on both sides
  }
  source.mute = true;
  world.Step(1, kFrame);
  source.GetOutputData(left, 0);
  EXPECT_FLOAT_EQ(left[AudioMixer::kOutputDataLength - 1], 0);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, InactiveSourcesAreSilentAndPlayOnAwakeStartsThem) {
  source.clip = Clip(1);
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();  // refused while inactive
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  source.gameObject().SetActive(true);  // playOnAwake is on by default
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0);
  source.enabled = false;
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SpatialSourcesFadeWithDistanceToTheListener) {
  SceneObject& ears = world.scene().CreateObject("ears");
  ears.AddComponent<AudioListener>();
  source.clip = Clip(1);
  source.transform().SetPosition({0, 0, 4});
  struct Case {
    float blend, minDistance;
    float level;
  };
  for (const Case c : {Case{0, 1, 0.5f}, Case{1, 1, 0.125f}, Case{1, 8, 0.5f}, Case{0.5f, 1, 0.3125f}}) {
    SCOPED_TRACE(testing::Message() << "blend " << c.blend << ", min distance " << c.minDistance);
    source.spatialBlend = c.blend;
    source.minDistance = c.minDistance;
    source.Play();
    world.Step(1, kFrame);
    float out[AudioMixer::kOutputDataLength];
    source.GetOutputData(out, 0);
    EXPECT_NEAR(out[0], c.level, 1e-6f);
  }
}

TEST_F(AudioTest, EveryPlayIsReported) {
  const auto& events = world.sounds();
  world.UseAssets(ZUDAV_TEST_DATA);
  source.clip = Assets::Load<AudioClip>("audio_tone.ogg");
  source.volume = 0.7f;
  source.Play();
  source.PlayOneShot(Clip(0.1f), 0.8f);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].object, "speaker");
  EXPECT_EQ(events[0].clip, "audio_tone.ogg");
  EXPECT_FALSE(events[0].oneShot);
  EXPECT_FLOAT_EQ(events[0].volume, 0.7f);
  EXPECT_EQ(events[1].clip, "");
  EXPECT_TRUE(events[1].oneShot);
  EXPECT_FLOAT_EQ(events[1].volume, 0.8f);
}

TEST(AudioScene, SourcesReadTheirFieldsAndCalls) {
  test::TestWorld world;
  world.UseAssets(ZUDAV_TEST_DATA);
  world.LoadJson(R"({"objects": [{"id": "radio", "components": [
      {"type": "AudioSource", "clip": "audio_tone_mono16.wav", "loop": true, "pitch": 1.5, "volume": 0.25,
       "mute": true, "playOnAwake": false, "spatialBlend": 1}]}]})");
  auto& source = *world.Object("radio").GetComponent<AudioSource>();
  EXPECT_TRUE(source.loop);
  EXPECT_FLOAT_EQ(source.pitch, 1.5f);
  EXPECT_FLOAT_EQ(source.volume, 0.25f);
  EXPECT_TRUE(source.mute);
  EXPECT_FLOAT_EQ(source.spatialBlend, 1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip->samples, 2205);
  EventList calls;
  calls.entries.push_back({&world.Object("radio"), "AudioSource.Play", nullptr});
  calls.Invoke();
  EXPECT_TRUE(source.isPlaying());
  calls.entries[0].call = "AudioSource.Pause";
  calls.Invoke();
  EXPECT_FALSE(source.isPlaying());
}

// Mixes every sample frame on the main thread, as a listener would hear them, in the same amounts
// the headless device plays.
class HearingDevice : public AudioDevice {
 public:
  void FrameEnded(AudioMixer& mixer, float realDt) override {
    owed_ += static_cast<double>(realDt) * AudioMixer::kSampleRate;
    const int frames = static_cast<int>(std::floor(owed_ + 1e-6));
    owed_ -= frames;
    heard_.resize(static_cast<size_t>(frames) * AudioMixer::kChannels);
    mixer.Render(heard_.data(), frames);
  }

 private:
  double owed_ = 0;
  std::vector<float> heard_;
};

// Headless, most of a frame's sound is never mixed; what a source reports must still be exactly
// what a full mix gives: the same kept samples, ends and positions, for frames longer and shorter
// than the kept samples, with pitch, a rate other than the mixer's, overlapping one-shots, pauses and
// the player's volumes.
TEST(AudioMixing, HeadlessMatchesAFullMixSampleForSample) {
  auto tone = AudioClip::FromSamples(
      [] {
        std::vector<float> s(22050 / 4);
        for (size_t i = 0; i < s.size(); ++i) s[i] = std::sin(static_cast<float>(i) * 0.05f) * 0.8f;
        return s;
      }(),
      1, 22050);
  auto loop = Clip(0.3f, [](int i) { return (i % 700) / 700.0f - 0.5f; });
  test::TestWorld world;
  // What the source reports after each frame: playing, time, then (every third frame, so that
  // stretches also pass unread) its latest samples on both sides.
  auto play = [&](const std::string& name) {
    AudioSource& source = world.scene().CreateObject(name).AddComponent<AudioSource>();
    source.clip = loop;
    source.loop = true;
    source.pitch = 1.3f;
    source.volume = 0.7f;
    source.Play();
    const float frameTimes[] = {1 / 60.0f, 1 / 300.0f, 1 / 500.0f, 1 / 7.0f, 1 / 144.0f};
    std::vector<float> reported;
    for (int frame = 0; frame < 400; ++frame) {
      if (frame % 9 == 0) source.PlayOneShot(tone, 0.5f + (frame % 4) * 0.25f);
      if (frame % 50 == 20) source.Pause();
      if (frame % 50 == 30) source.UnPause();
      source.mute = frame >= 200 && frame < 230;
      // The player's volumes change between a stretch and the read that mixes it.
      world.engine().Get<AudioMixer>().SetVolumes({1.0f - (frame % 4) * 0.2f, 1, frame % 7 ? 1.0f : 0.5f});
      if (frame == 300) source.Stop();
      world.Step(1, frameTimes[(frame / 5) % std::size(frameTimes)]);
      reported.push_back(source.isPlaying());
      reported.push_back(source.time());
      if (frame % 3 != 0) continue;
      for (int c = 0; c < AudioMixer::kChannels; ++c) {
        float latest[AudioMixer::kOutputDataLength];
        source.GetOutputData(latest, c);
        reported.insert(reported.end(), std::begin(latest), std::end(latest));
      }
    }
    source.gameObject().SetActive(false);
    return reported;
  };
  const std::vector<float> headless = play("headless");
  world.engine().Get<AudioMixer>().UseDevice(std::make_unique<HearingDevice>());
  const std::vector<float> heard = play("heard");
  ASSERT_EQ(headless.size(), heard.size());
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(headless[i], heard[i]) << "report " << i;
}

// The level is worked out without mixing; it must match the mean size of the kept samples, through
// pitch, a rate other than the mixer's, a loop's wrap, one-shots starting over the clip, mute and
// the player's volumes. Every clip is positive, so nothing cancels in the mix. The level goes by the
// settings and voices of the moment, so it is compared once the kept samples all date from after a
// change, and no one-shot ends.
TEST_F(AudioTest, TheOutputLevelIsTheMeanSizeOfTheKeptSamples) {
  auto swell = AudioClip::FromSamples(
      [] {
        std::vector<float> s(22050 / 10);
        for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f + 0.4f * std::sin(static_cast<float>(i) * 0.01f);
        return s;
      }(),
      1, 22050);
  auto ramp = Clip(10, [](int i) { return (i % 700) / 1400.0f; });  // outlasting the test
  source.clip = swell;
  source.loop = true;
  source.volume = 0.7f;
  const float frameTimes[] = {1 / 60.0f, 1 / 500.0f, 1 / 144.0f, 1 / 7.0f};
  float sinceChange = 0;  // sample frames
  for (int frame = 0; frame < 200; ++frame) {
    if (frame % 25 == 0) {
      const int change = frame / 25;
      if (change % 2 == 0) source.Play();
      source.pitch = change % 3 ? 1.0f : 1.7f;
      source.mute = change == 5;
      world.engine().Get<AudioMixer>().SetVolumes({change % 4 ? 1.0f : 0.5f, 1, 0.8f});
      sinceChange = 0;
    }
    if (frame % 13 == 5) source.PlayOneShot(ramp, 0.6f);
    const float dt = frameTimes[(frame / 3) % std::size(frameTimes)];
    world.Step(1, dt);
    sinceChange += dt * kRate;
    if (sinceChange < AudioMixer::kOutputDataLength) continue;
    float latest[AudioMixer::kOutputDataLength];
    source.GetOutputData(latest, 0);
    float mean = 0;
    for (float v : latest) mean += std::abs(v) / AudioMixer::kOutputDataLength;
    ASSERT_NEAR(source.GetOutputLevel(), mean, 0.03f * mean + 1e-4f) << "frame " << frame;
  }
}

// The sound card pulls on its own thread; SDL's dummy driver stands in for one here.
TEST(AudioDevice, SwitchesToTheSoundCardAndBack) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TestWorld world;
  auto& source = world.scene().CreateObject("speaker").AddComponent<AudioSource>();
  AudioMixer& mixer = world.engine().Get<AudioMixer>();
  ASSERT_TRUE(mixer.UseSoundCard());
  source.PlayOneShot(Clip(0.5f));
  world.Step(3, kFrame);  // the frame clock no longer mixes; the card does, at its own pace
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  mixer.UseDevice(std::make_unique<NullAudioDevice>());
  source.PlayOneShot(Clip(0.05f));
  world.Step(3, kFrame);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace zudav
