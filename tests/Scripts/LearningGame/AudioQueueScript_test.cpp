/*
 * Checks that queued voice clips play one at a time on a shared AudioSource, in order and without
 * overlapping. The Voice fixture builds one object with a source and a queue, then steps the world
 * at a fixed 60 frames a second and notes when each sound starts. Tests queue clips first and call
 * Play afterwards, because the queue advances as frames pass. Gaps between recorded starts are
 * then compared with the clips' real lengths.
 */
#include "Scripts/LearningGame/AudioQueueScript.h"

#include <gtest/gtest.h>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Assets.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kA = "Sounds/Voices/Principal/Delay.wav";
const char* const kB = "Sounds/Voices/Principal/Time15.wav";
const char* const kC = "Sounds/Voices/Principal/Detention.wav";
const char* const kD = "Sounds/Voices/Principal/Scold1.wav";
const char* const kTick = "Sounds/Effects/Buzz.wav";

// The world, clock and list of starts belong to one instance, so each test begins with an empty
// queue and time 0.
struct Voice {
  Voice() {
    world.LoadJson(R"({"objects": [{"id": "voice", "components": [
        {"type": "AudioSource", "playOnAwake": false}, {"type": "AudioQueueScript"}]}]})");
    world.Step(1, kFrame);
  }
  AudioQueueScript& queue() { return *world.Object("voice").GetComponent<AudioQueueScript>(); }
  AudioSource& source() { return *world.Object("voice").GetComponent<AudioSource>(); }
  static std::shared_ptr<AudioClip> Clip(const char* path) { return Assets::Load<AudioClip>(path); }
  // Steps `seconds`, noting when each sound started.
  void Play(float seconds) {
    // Frames are counted before sounds are noted, so a start carries the time at the end of its
    // frame. `seen` survives between calls, which lets a second Play continue without recording
    // earlier sounds again.
    for (int i = 0; i < test::FramesIn(seconds, kFrame); ++i) {
      world.Step(1, kFrame);
      now += kFrame;
      for (; seen < world.sounds().size(); ++seen) started.push_back({world.sounds()[seen].clip, now});
    }
  }

  test::TestWorld world;
  float now = 0;
  size_t seen = 0;
  std::vector<std::pair<std::string, float>> started;
};

TEST(AudioQueue, PlaysClipsInOrderEachInTheFrameAfterTheOneBeforeEnds) {
  Voice v;
  for (const char* clip : {kA, kB, kC}) v.queue().QueueAudio(Voice::Clip(clip));
  v.Play(8);
  ASSERT_EQ(v.started.size(), 3u);
  const char* order[] = {kA, kB, kC};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(v.started[i].first, order[i]);
  // Three starts give two gaps. A gap may exceed the clip's length by up to two frames, about
  // 0.033 s, since the end of a clip is noticed only on a frame boundary.
  for (int i = 0; i < 2; ++i) {
    const float gap = v.started[i + 1].second - v.started[i].second;
    const float length = Voice::Clip(order[i])->length();
    EXPECT_GE(gap, length) << "never over the one before";
    EXPECT_LE(gap, length + 2 * kFrame) << "but straight after it";
  }
}

TEST(AudioQueue, ClearingDropsTheWaitingClipsButNotTheOnePlaying) {
  Voice v;
  for (const char* clip : {kA, kB, kC}) v.queue().QueueAudio(Voice::Clip(clip));
  // Six frames or so are enough for the first clip to start and leave the queue; the other two are
  // still waiting when it is cleared.
  v.Play(0.1f);
  v.queue().ClearAudioQueue();
  v.queue().QueueAudio(Voice::Clip(kD));
  v.Play(6);
  ASSERT_EQ(v.started.size(), 2u);
  EXPECT_EQ(v.started[0].first, kA);
  EXPECT_EQ(v.started[1].first, kD);
  // The new clip still waits for the full first clip, so clearing has not cut the playing sound
  // short.
  EXPECT_GE(v.started[1].second - v.started[0].second, Voice::Clip(kA)->length());
}

TEST(AudioQueue, WaitsForAnyOtherSoundOnItsSource) {
  Voice v;
  // This sound bypasses the queue and becomes started[0]; the queued clip has to wait for it all
  // the same.
  v.source().PlayOneShot(Voice::Clip(kC));
  v.queue().QueueAudio(Voice::Clip(kA));
  v.Play(4);
  ASSERT_EQ(v.started.size(), 2u);
  EXPECT_EQ(v.started[1].first, kA);
  EXPECT_GE(v.started[1].second - v.started[0].second, Voice::Clip(kC)->length());
}

TEST(AudioQueue, AFullQueueDropsItsOldestWaitingClip) {
  Voice v;
  v.queue().QueueAudio(Voice::Clip(kA));
  // No frame passes while queueing, so kCapacity + 1 clips arrive before one can start. The first
  // clip is the oldest and gives up its place.
  for (int i = 0; i < AudioQueueScript::kCapacity; ++i) v.queue().QueueAudio(Voice::Clip(kTick));
  // Allows each short clip its length plus two frames of delay, with a second to spare, so that an
  // extra clip would also have time to show up.
  v.Play(AudioQueueScript::kCapacity * (Voice::Clip(kTick)->length() + 2 * kFrame) + 1);
  ASSERT_EQ(v.started.size(), static_cast<size_t>(AudioQueueScript::kCapacity));
  for (const auto& [clip, at] : v.started) EXPECT_EQ(clip, kTick);
}

}  // namespace
}  // namespace zudav
