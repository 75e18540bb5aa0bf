/*
 * Passes what is asked of a source on to the engine's AudioMixer; the source itself holds only
 * settings, and playback lives in the mixer. Enabling adds the source to the mixer and disabling
 * removes it. In between, requests and queries check isActiveAndEnabled first, so a source that is
 * off reads as silent and at time 0. The registration at the end offers the same settings and
 * operations by name.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {
namespace {
AudioMixer& Mixer() { return Engine::Current().Get<AudioMixer>(); }
}  // namespace

void AudioSource::OnEnable() {
  // Add comes first so that the mixer knows the source before Play names it. The engine sets the
  // enabled state before it calls OnEnable, so the check inside Play passes here.
  Mixer().Add(*this);
  if (playOnAwake && clip) Play();
}

// The enabled state is already false by now, so this goes straight to the mixer; a call to Stop
// would do nothing.
void AudioSource::OnDisable() { Mixer().Remove(*this); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play the disabled audio source on \"" + name() + "\"");
    return;
  }
  Mixer().Play(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play the disabled audio source on \"" + name() + "\"");
    return;
  }
  if (oneShot) Mixer().PlayOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::Pause() {
  if (isActiveAndEnabled()) Mixer().Pause(*this, true);
}
void AudioSource::UnPause() {
  if (isActiveAndEnabled()) Mixer().Pause(*this, false);
}
void AudioSource::Stop() {
  if (isActiveAndEnabled()) Mixer().Stop(*this);
}

bool AudioSource::isPlaying() const { return isActiveAndEnabled() && Mixer().IsPlaying(*this); }
bool AudioSource::isPlayingClip() const { return isActiveAndEnabled() && Mixer().IsPlayingClip(*this); }
bool AudioSource::isPaused() const { return isActiveAndEnabled() && Mixer().IsPaused(*this); }
float AudioSource::time() const { return isActiveAndEnabled() ? Mixer().Time(*this) : 0.0f; }
void AudioSource::SetTime(float seconds) {
  // While the source is off the position is dropped, not kept for a later Play.
  if (isActiveAndEnabled()) Mixer().SetTime(*this, seconds);
}

void AudioSource::GetOutputData(float* samples, int channel) const {
  if (isActiveAndEnabled()) {
    Mixer().OutputData(*this, samples, channel);
    return;
  }
  // The buffer must hold kOutputDataLength floats; zeroing it keeps the caller from reading stale
  // samples.
  std::fill(samples, samples + AudioMixer::kOutputDataLength, 0.0f);
}

float AudioSource::GetOutputLevel() const { return isActiveAndEnabled() ? Mixer().OutputLevel(*this) : 0.0f; }

ZUDAV_REGISTER(AudioSource) {
  Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("pitch", &AudioSource::pitch)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Property("time", &AudioSource::time, &AudioSource::SetTime)
      .Operation("Play", &AudioSource::Play)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause)
      .Operation("Stop", &AudioSource::Stop);
  // Read-only, for the runner's watch.
  Registry::Add(ComponentType::Of<AudioSource>(), "AudioSource")
      .fields.push_back(FieldInfo{"isPlaying",
                                  [](Component&, const Json&, ReadContext&) { throw FieldError("isPlaying is read-only"); },
                                  [](const Component& c) { return Json(static_cast<const AudioSource&>(c).isPlaying()); },
                                  nullptr});
}

}  // namespace zudav
