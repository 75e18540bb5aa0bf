#pragma once
// Plays a clip, and one-shots over it, through the mixer. Its settings are plain fields that the
// mixer reads each frame and at every operation; an inactive or disabled source is silent and
// ignores Play (as an unplugged speaker would).
#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Component.h"

namespace zudav {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float pitch = 1;  // playback speed; 2 plays twice as fast and an octave higher; below 0 counts as 0
  float volume = 1;
  bool mute = false;     // silent, though the sound goes on playing
  bool playOnAwake = true;  // plays `clip` each time the source becomes active and enabled
  // 0 is heard the same everywhere; 1 fades with the distance to the AudioListener as
  // minDistance / distance (full volume within minDistance, no further fading beyond maxDistance).
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

  // Starts `clip` from the beginning (or where `SetTime` put it), replacing what it played.
  void Play();
  // Pause holds the clip and every one-shot where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  void Stop();  // the clip and every one-shot
  // Plays `clip` once over whatever plays, at volume × volumeScale; it neither loops nor is stopped by Play.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // True while the clip or any one-shot sounds (not while paused).
  bool isPlaying() const;
  // True while the clip sounds, whatever one-shots do (not while paused).
  bool isPlayingClip() const;
  // True while paused with the clip or a one-shot held, to go on at UnPause.
  bool isPaused() const;
  // Seconds into the clip; when nothing plays, setting it chooses where the next Play starts.
  float time() const;
  void SetTime(float seconds);
  // The latest 256 sample frames this source mixed, oldest first, for channel 0 (left) or 1.
  void GetOutputData(float* samples, int channel) const;
  // The mean size of those samples on channel 0, near enough, worked out from the clips' levels
  // where they play rather than by mixing them.
  float GetOutputLevel() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zudav
