#pragma once
// A voice that says several clips in a row on its object's audio source, each starting once the
// one before has ended.
#include <array>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioClip;
class AudioSource;

class AudioQueueScript : public Component {
 public:
  static constexpr int kCapacity = 100;

  void Awake() override;
  void Update() override;

  // Puts `clip` at the end of the queue. A full queue drops its oldest waiting clip to make room,
  // so the newest line is always said.
  void QueueAudio(std::shared_ptr<AudioClip> clip);
  // Drops every waiting clip; the one playing plays on to its end.
  void ClearAudioQueue();

 private:
  void PlayQueue();
  void UnqueueAudio();

  Ref<AudioSource> audioDevice;
  int audioInQueue = 0;
  std::array<std::shared_ptr<AudioClip>, kCapacity> audioQueue{};
};

}  // namespace zudav
