#pragma once
// The sound card through SDL's audio callback, which runs on SDL's audio thread and pulls from
// the mixer (the mixer guards its state with a mutex for exactly this).
#include <memory>

#include "Platform/Audio/AudioDevice.h"

namespace zudav {

class SdlAudioDevice : public AudioDevice {
 public:
  // Absent (with a warning in the log) when no sound card opens.
  static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer);
  ~SdlAudioDevice() override;

  void FrameEnded(AudioMixer&, float) override {}

 private:
  SdlAudioDevice() = default;
  unsigned device_ = 0;
};

}  // namespace zudav
