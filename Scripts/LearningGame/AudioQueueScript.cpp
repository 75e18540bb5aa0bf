/*
 * Plays queued clips one at a time: on an update that finds the source silent and something
 * waiting, the front clip starts and leaves the queue. The waiting clips fill the array from slot
 * 0, and audioInQueue counts them.
 */
#include "Scripts/LearningGame/AudioQueueScript.h"

#include <algorithm>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/OwnComponent.h"

namespace zudav {

void AudioQueueScript::Awake() { audioDevice = OwnComponent<AudioSource>(*this, "AudioQueueScript", "AudioSource"); }

void AudioQueueScript::Update() {
  if (!audioDevice->isPlaying() && audioInQueue > 0) PlayQueue();
}

void AudioQueueScript::QueueAudio(std::shared_ptr<AudioClip> clip) {
  if (audioInQueue == kCapacity) UnqueueAudio();
  audioQueue[audioInQueue] = std::move(clip);
  ++audioInQueue;
}

void AudioQueueScript::ClearAudioQueue() { audioInQueue = 0; }

void AudioQueueScript::PlayQueue() {
  audioDevice->PlayOneShot(audioQueue[0]);
  UnqueueAudio();
}

void AudioQueueScript::UnqueueAudio() {
  // With three clips waiting, slots 1 and 2 move to 0 and 1 and the count drops to two; at least
  // one clip must be waiting.
  std::move(audioQueue.begin() + 1, audioQueue.begin() + audioInQueue, audioQueue.begin());
  --audioInQueue;
}

ZUDAV_REGISTER(AudioQueueScript) {
  Register<AudioQueueScript>("AudioQueueScript")
      .Operation("QueueAudio", &AudioQueueScript::QueueAudio)
      .Operation("ClearAudioQueue", &AudioQueueScript::ClearAudioQueue);
}

}  // namespace zudav
