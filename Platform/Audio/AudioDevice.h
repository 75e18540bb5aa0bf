#pragma once
// Where the mixed sound goes. A device either pulls samples from the mixer on its own (the sound
// card) or lets the frame clock advance the mix (headless), so both modes run the same mixer.
namespace zudav {

class AudioMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Called once a frame on the main thread with the real time that passed.
  virtual void FrameEnded(AudioMixer& mixer, float realDt) = 0;
};

// Headless: plays exactly the frame's real time worth of samples. Nobody hears them, so only the
// last samples each source keeps for GetOutputData are mixed; the rest is skipped over.
class NullAudioDevice : public AudioDevice {
 public:
  void FrameEnded(AudioMixer& mixer, float realDt) override;

 private:
  double owed_ = 0;  // sample frames not yet mixed, below one
};

}  // namespace zudav
