#pragma once
// The one mixer of the game. It owns every playing voice and mixes them into 48 kHz stereo for its
// device: the sound card pulls from it on SDL's audio thread, and headless the frame clock advances
// it by each frame's real time (EndFrame), so playback ends, `isPlaying` and the latest output
// samples behave alike in both modes. Sound runs in real time, untouched by the time scale.
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioDevice.h"
#include "Platform/Core/Subsystem.h"

namespace zudav {

class AudioSource;
class AudioListener;

// Reported on each Play and PlayOneShot (the runner prints them with --events).
struct SoundEvent {
  std::string object;  // the source's object name
  std::string clip;    // the clip's asset path; empty for a clip made in code
  bool oneShot = false;
  float volume = 1;    // Play: the source's volume; PlayOneShot: the volume scale it was given
  const AudioSource* source = nullptr;  // valid while the listener runs
  float heard = 1;     // the level at the listener: volumes, mute and distance (not the player's volumes)
  float length = 0;    // seconds of real time the sound lasts at the source's pitch; 0 for endless
};

// The player's volume settings: every sound is scaled by `master` and by the volume of its group.
// A clip under Sounds/Music/ is music; everything else (effects, voices, ambience) is effects.
struct MixerVolumes {
  float master = 1;
  float music = 1;
  float effects = 1;
};

class AudioMixer : public Subsystem {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kOutputDataLength = 256;  // sample frames kept per source for GetOutputData

  AudioMixer();
  ~AudioMixer() override;

  void UseDevice(std::unique_ptr<AudioDevice> device);
  // Switches to the sound card; keeps the current device (and returns false) when none opens.
  bool UseSoundCard();

  // Mixes the next `frames` sample frames into `out` (interleaved stereo). Safe from any thread.
  void Render(float* out, int frames);
  // Plays the next `frames` sample frames for no listener: voices move on and end exactly as in
  // Render, and each source's latest output samples are the same, but nothing else is mixed.
  void Advance(int frames);

  // Listeners hear every Play and PlayOneShot on the main thread, in the order added.
  int AddSoundListener(std::function<void(const SoundEvent&)> listener);
  void RemoveSoundListener(int id);

  // The level at which the source's clip reaches the listener: its volume, mute and distance (the
  // player's volumes aside). 0 for a source the mixer does not know.
  float HeardLevel(const AudioSource& source) const;

  void SetVolumes(MixerVolumes volumes);
  MixerVolumes volumes() const;

  void EndFrame(float realDt) override;

 private:
  friend class AudioSource;
  friend class AudioListener;

  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in sample frames of the clip
    float volumeScale = 1;
    bool music = false;
  };
  // A stretch of a source's sound that was played but not yet mixed: the voices as they stood at
  // its start, with the settings it was played with.
  struct Unmixed {
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
    int frames = 0;
    float pitch = 1, level = 1;
    MixerVolumes volumes;
    bool loop = false, paused = false;
  };
  // One source's sounds, and its settings as of the last sync with the component.
  struct Channel {
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
    bool paused = false;
    double seek = 0;  // where the next Play starts, in seconds
    float volume = 1, pitch = 1, gain = 1;
    bool loop = false, mute = false;
    std::array<float, kOutputDataLength * kChannels> latest{};
    int latestNext = 0;  // the oldest frame of `latest`, overwritten next
    int silentFrames = 0;  // frames mixed in a row with nothing sounding
    // Headless, the last stretch is mixed only when its samples are asked for (or a later stretch
    // too short to cover it needs them): the voices meanwhile move on exactly as a mix moves them.
    std::optional<Unmixed> unmixed;
  };

  // The source's side; each call takes the lock and first copies the component's fields.
  void Add(const AudioSource& source);
  void Remove(const AudioSource& source);
  void Play(const AudioSource& source);
  void PlayOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void Pause(const AudioSource& source, bool paused);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  bool IsPlayingClip(const AudioSource& source) const;
  bool IsPaused(const AudioSource& source) const;
  float Time(const AudioSource& source) const;
  void SetTime(const AudioSource& source, float seconds);
  void OutputData(const AudioSource& source, float* samples, int channel) const;
  float OutputLevel(const AudioSource& source) const;
  void AddListener(const AudioListener& listener);
  void RemoveListener(const AudioListener& listener);

  Channel* Find(const AudioSource& source) const;
  void Sync(const AudioSource& source, Channel& channel) const;
  void Report(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) const;
  // Adds the voice into `out` (or, with none, only moves it on the same way); false once it has
  // played to its end.
  static bool MixVoice(Voice& voice, float* out, int frames, float pitch, bool loop, const MixerVolumes& volumes);
  // Mixes the channel's voices into `scratch`, dropping those that end.
  static void MixVoices(std::optional<Voice>& main, std::vector<Voice>& oneShots, float* scratch, int frames,
                        float pitch, bool loop, const MixerVolumes& volumes);
  // Adds `scratch` at `level` into `out` (if any) and keeps it as the channel's latest samples.
  static void Keep(Channel& channel, const float* scratch, float* out, int frames, float level);
  static void MixUnmixed(Channel& channel, std::vector<float>& scratch);
  // The voice's part of the player's volumes and its own scale.
  static float VoiceLevel(const Voice& voice, const MixerVolumes& volumes);
  // Moves the voice on as MixVoice would, adding nothing; false once it has played to its end.
  static bool SkipVoice(Voice& voice, int frames, float pitch, bool loop);
  // Mixes the channel's next `frames` into `out`; with no `out`, leaves them unmixed.
  void MixChannel(Channel& channel, float* out, int frames, std::vector<float>& scratch) const;
  static Voice MakeVoice(std::shared_ptr<const AudioClip> clip, double position, float volumeScale);

  mutable std::mutex mutex_;  // the device's thread reads what the main thread changes
  std::unordered_map<const AudioSource*, std::unique_ptr<Channel>> channels_;
  std::vector<const AudioListener*> listeners_;
  std::vector<std::pair<int, std::function<void(const SoundEvent&)>>> soundListeners_;
  int nextSoundListener_ = 1;
  MixerVolumes volumes_;
  mutable std::vector<float> scratch_;  // reading a source's latest samples may mix them first
  // Last: a device that pulls on its own thread stops before the state it reads goes.
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace zudav
