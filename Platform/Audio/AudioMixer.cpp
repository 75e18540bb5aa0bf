/*
 * Plays every source's voices from one map of channels keyed by source address, under one lock
 * shared by the main thread and the device. Calls from the sources find their channel, copy the
 * component's settings where these matter, and change its voices. The device then drives time
 * through Render or Advance, which both go through MixChannel to move voices on, drop the ended
 * ones and feed a ring of each source's last 256 sample frames. When nothing is heard, that ring
 * is filled lazily from a copy of the voices. Sound events go out only after the lock is released.
 */
#include "Platform/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/SdlAudioDevice.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Transform.h"

namespace zudav {

AudioMixer::AudioMixer() : device_(std::make_unique<NullAudioDevice>()) {}

AudioMixer::~AudioMixer() { device_.reset(); }

void AudioMixer::UseDevice(std::unique_ptr<AudioDevice> device) {
  device_.reset();  // a pulling device stops before the next one starts
  device_ = std::move(device);
}

bool AudioMixer::UseSoundCard() {
  auto card = SdlAudioDevice::Open(*this);
  if (!card) return false;
  UseDevice(std::move(card));
  return true;
}

// The lock covers only the copying of settings and is let go before the device runs: the headless
// device calls Advance, which takes the same non-recursive mutex and would otherwise deadlock.
void AudioMixer::EndFrame(float realDt) {
  {
    std::lock_guard lock(mutex_);
    for (auto& [source, channel] : channels_) Sync(*source, *channel);
  }
  device_->FrameEnded(*this, realDt);
}

void NullAudioDevice::FrameEnded(AudioMixer& mixer, float realDt) {
  // The fraction left over is carried, so no time is lost to rounding: frames of 1/256 s come to
  // 187.5 sample frames each and play 187 and 188 in turn.
  owed_ += static_cast<double>(realDt) * AudioMixer::kSampleRate;
  const double whole = std::floor(owed_ + 1e-6);
  // The full count is taken off even when the cap below plays less, so time beyond the minute is
  // dropped, not owed to later frames.
  owed_ -= whole;
  // A frame longer than a minute moves the sound on by a minute: every clip of ours has ended or
  // looped by then, and the count stays far inside an int.
  mixer.Advance(static_cast<int>(std::min(whole, 60.0 * AudioMixer::kSampleRate)));
}

// ---- mixing (any thread, under the lock) ------------------------------------------------------

namespace {

// The clip's value on `channel` between two frames; a looping voice reads on across its end.
float SampleAt(const AudioClip& clip, double position, int channel, bool loop) {
  const int c = std::min(channel, clip.channels - 1);
  // The position must lie in [0, samples), which MixVoice ensures before each read. In a clip of 4
  // frames, position 3.5 blends frame 3 with frame 0 when looping, and otherwise with itself,
  // which holds the last value.
  const int i0 = static_cast<int>(position);
  int i1 = i0 + 1;
  if (i1 >= clip.samples) i1 = loop ? 0 : clip.samples - 1;
  const float t = static_cast<float>(position - i0);
  const float a = clip.data[static_cast<size_t>(i0) * clip.channels + c];
  const float b = clip.data[static_cast<size_t>(i1) * clip.channels + c];
  return a + (b - a) * t;
}

}  // namespace

bool AudioMixer::MixVoice(Voice& voice, float* out, int frames, float pitch, bool loop, const MixerVolumes& volumes) {
  const AudioClip& clip = *voice.clip;
  // An empty clip ends at once even when looping; the wrap below would otherwise take a remainder
  // by zero.
  if (clip.samples == 0) return false;
  const float level = VoiceLevel(voice, volumes);
  // Clip frames moved per output frame: a 44100 Hz clip at pitch 1 moves 0.91875. At pitch 0 the
  // voice stands still and does not end.
  const double step = static_cast<double>(pitch) * clip.frequency / AudioMixer::kSampleRate;
  // A loop of its own for each way of adding, and for adding nothing: most sources are moved on
  // unheard, a step at a time so that they come out where mixing would have left them.
  const auto run = [&](auto add) {
    for (int f = 0; f < frames; ++f) {
      // Tested before each read, so a voice set exactly to its clip's end adds nothing and ends,
      // or wraps if it loops. The remainder keeps the fraction: 1000.4 in a clip of 1000 frames
      // goes on at 0.4.
      if (voice.position >= clip.samples) {
        if (!loop) return false;
        voice.position = std::fmod(voice.position, clip.samples);
      }
      add(f);
      voice.position += step;
    }
    return true;
  };
  bool playing;
  if (!out) {
    playing = run([](int) {});
  } else if (clip.channels == 1) {
    playing = run([&](int f) {
      const float v = level * SampleAt(clip, voice.position, 0, loop);  // heard on both sides
      for (int c = 0; c < AudioMixer::kChannels; ++c) out[f * AudioMixer::kChannels + c] += v;
    });
  } else {
    playing = run([&](int f) {
      for (int c = 0; c < AudioMixer::kChannels; ++c)
        out[f * AudioMixer::kChannels + c] += level * SampleAt(clip, voice.position, c, loop);
    });
  }
  // A voice that has just played its last frame is reported as ended in this call, not the next. A
  // looping one may be left at or past the end until the next call wraps it.
  return playing && (loop || voice.position < clip.samples);
}

float AudioMixer::VoiceLevel(const Voice& voice, const MixerVolumes& volumes) {
  return voice.volumeScale * volumes.master * (voice.music ? volumes.music : volumes.effects);
}

bool AudioMixer::SkipVoice(Voice& voice, int frames, float pitch, bool loop) {
  const AudioClip& clip = *voice.clip;
  if (clip.samples == 0) return false;
  // One multiplication covers the whole stretch, so the cost does not grow with its length: 1000
  // frames of a 24000 Hz clip at pitch 1 move it by 500.
  voice.position += static_cast<double>(pitch) * clip.frequency / AudioMixer::kSampleRate * frames;
  if (voice.position < clip.samples) return true;
  if (!loop) return false;
  voice.position = std::fmod(voice.position, clip.samples);
  return true;
}

void AudioMixer::MixVoices(std::optional<Voice>& main, std::vector<Voice>& oneShots, float* scratch, int frames,
                           float pitch, bool loop, const MixerVolumes& volumes) {
  if (main && !MixVoice(*main, scratch, frames, pitch, loop, volumes)) main.reset();
  // The predicate does the mixing as well as the test, which works because remove_if calls it
  // exactly once per voice. One-shots share the source's pitch but ignore its loop setting.
  oneShots.erase(std::remove_if(oneShots.begin(), oneShots.end(),
                                [&](Voice& v) { return !MixVoice(v, scratch, frames, pitch, false, volumes); }),
                 oneShots.end());
}

// The ring holds this source's sound alone, after its level is applied, while `out` gathers the
// sum of all sources. When more than 256 frames come in, the later ones overwrite the earlier.
void AudioMixer::Keep(Channel& channel, const float* scratch, float* out, int frames, float level) {
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < kChannels; ++c) {
      const float v = scratch[f * kChannels + c] * level;
      if (out) out[f * kChannels + c] += v;
      channel.latest[channel.latestNext * kChannels + c] = v;
    }
    channel.latestNext = (channel.latestNext + 1) % kOutputDataLength;
  }
}

void AudioMixer::MixUnmixed(Channel& channel, std::vector<float>& scratch) {
  if (!channel.unmixed) return;
  Unmixed& u = *channel.unmixed;
  scratch.assign(static_cast<size_t>(u.frames) * kChannels, 0.0f);
  // Only the copied voices move here; the live ones already passed this stretch. A paused stretch
  // leaves the scratch at zero, so silence is kept.
  if (!u.paused) MixVoices(u.main, u.oneShots, scratch.data(), u.frames, u.pitch, u.loop, u.volumes);
  Keep(channel, scratch.data(), nullptr, u.frames, u.level);
  channel.unmixed.reset();
}

void AudioMixer::MixChannel(Channel& channel, float* out, int frames, std::vector<float>& scratch) const {
  const bool silent = channel.paused || (!channel.main && channel.oneShots.empty());
  // A silent channel whose kept samples are all zero already has nothing to add or keep.
  if (silent && channel.silentFrames >= kOutputDataLength) return;
  // A channel that falls silent is still processed until zeros have pushed its last sound out of
  // the ring. With calls of 100 frames the count goes 100, 200, 300, and the fourth call returns
  // above.
  channel.silentFrames = silent ? channel.silentFrames + frames : 0;
  // Mute only zeroes the level. The voices keep moving, so unmuting picks the sound up where it
  // would have been.
  const float level = channel.mute ? 0.0f : channel.volume * channel.gain;
  if (!out) {
    // Nobody hears it: keep the stretch to mix on demand. A stretch this one covers whole is dropped.
    if (frames < kOutputDataLength) MixUnmixed(channel, scratch);
    if (!channel.unmixed) channel.unmixed = Unmixed{};
    Unmixed& u = *channel.unmixed;
    // The copies must be taken before MixVoices moves the live voices below, as the later mix
    // starts from them.
    u.main = channel.main;
    u.oneShots.assign(channel.oneShots.begin(), channel.oneShots.end());
    u.frames = frames;
    u.pitch = channel.pitch;
    u.level = level;
    u.volumes = volumes_;
    u.loop = channel.loop;
    u.paused = channel.paused;
    // Without a buffer the voices only move. Those that end leave the channel now, while their
    // copies can still supply the end of their sound.
    if (!channel.paused) MixVoices(channel.main, channel.oneShots, nullptr, frames, channel.pitch, channel.loop, volumes_);
    return;
  }
  // An older stretch still waiting, as after a switch from the headless device, must enter the
  // ring before these newer frames or the kept samples would be out of order.
  MixUnmixed(channel, scratch);
  scratch.assign(static_cast<size_t>(frames) * kChannels, 0.0f);
  if (!channel.paused)
    MixVoices(channel.main, channel.oneShots, scratch.data(), frames, channel.pitch, channel.loop, volumes_);
  Keep(channel, scratch.data(), out, frames, level);
}

void AudioMixer::Render(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto& [source, channel] : channels_) MixChannel(*channel, out, frames, scratch_);
}

void AudioMixer::Advance(int frames) {
  // Only the tail that fills the ring needs mixing: of 800 frames, 544 are skipped and 256 go to
  // MixChannel; of 100, none are skipped.
  const int skipped = std::max(0, frames - kOutputDataLength);
  const int mixed = frames - skipped;
  std::lock_guard lock(mutex_);
  for (auto& [source, channel] : channels_) {
    if (skipped > 0 && !channel->paused) {
      if (channel->main && !SkipVoice(*channel->main, skipped, channel->pitch, channel->loop)) channel->main.reset();
      auto& shots = channel->oneShots;
      const float pitch = channel->pitch;
      shots.erase(std::remove_if(shots.begin(), shots.end(), [&](Voice& v) { return !SkipVoice(v, skipped, pitch, false); }),
                  shots.end());
    }
    MixChannel(*channel, nullptr, mixed, scratch_);
  }
}

// ---- the sources' side (main thread) ------------------------------------------------------------

AudioMixer::Channel* AudioMixer::Find(const AudioSource& source) const {
  // Call it with the lock held. Channels sit behind unique_ptr, so the pointer stays good when the
  // map grows, until Remove erases the entry.
  auto it = channels_.find(&source);
  return it == channels_.end() ? nullptr : it->second.get();
}

void AudioMixer::Sync(const AudioSource& source, Channel& channel) const {
  channel.volume = std::clamp(source.volume, 0.0f, 1.0f);
  // A negative pitch counts as 0, so voices never move backwards and positions stay at or above
  // zero.
  channel.pitch = std::max(source.pitch, 0.0f);
  channel.loop = source.loop;
  channel.mute = source.mute;
  // Reset first, so a source that lost its blend or its listener does not keep an old fade.
  channel.gain = 1;
  if (source.spatialBlend > 0 && !listeners_.empty()) {
    const float distance = math::Distance(source.transform().position(), listeners_.front()->transform().position());
    // The floor avoids 0 / 0 when both the minimum and the distance are zero.
    const float minDistance = std::max(source.minDistance, 1e-3f);
    // With minimum 1, maximum 20 and distance 4, the ratio is 1/4, and a blend of 0.5 gives a gain
    // of 0.625. Nearer than the minimum there is no fade, and past the maximum it fades no
    // further. A maximum below the minimum counts as the minimum.
    const float heard = std::min(std::max(distance, minDistance), std::max(source.maxDistance, minDistance));
    channel.gain = math::Lerp(1.0f, minDistance / heard, source.spatialBlend);
  }
}

AudioMixer::Voice AudioMixer::MakeVoice(std::shared_ptr<const AudioClip> clip, double position, float volumeScale) {
  // Read before the clip pointer is moved into the voice. The group is fixed here for the voice's
  // whole life.
  const bool music = clip->path.starts_with("Sounds/Music/");
  return Voice{std::move(clip), position, volumeScale, music};
}

void AudioMixer::Report(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) const {
  if (soundListeners_.empty()) return;
  SoundEvent event{source.name(), clip.path, oneShot, volume, &source};
  // Takes the lock itself, so Report must be called without it. The source's own volume is already
  // in HeardLevel; only a one-shot has a further scale to apply.
  event.heard = HeardLevel(source) * (oneShot ? std::max(volume, 0.0f) : 1.0f);
  const bool endless = !oneShot && source.loop;
  const float pitch = std::max(source.pitch, 0.0f);
  // A clip of 3 s at pitch 1.5 lasts 2 s. At pitch 0 it would never end, so it is reported as
  // endless, like a loop.
  event.length = endless || pitch <= 0 ? 0.0f : clip.length() / pitch;
  // A listener may add or remove listeners; it hears this event from the list as it was.
  const auto listeners = soundListeners_;
  for (const auto& [id, listener] : listeners) listener(event);
}

float AudioMixer::HeardLevel(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Channel* channel = Find(source);
  return !channel || channel->mute ? 0.0f : channel->volume * channel->gain;
}

int AudioMixer::AddSoundListener(std::function<void(const SoundEvent&)> listener) {
  // Ids count up and are not handed out again, so removing an old id cannot hit a newer listener.
  soundListeners_.emplace_back(nextSoundListener_, std::move(listener));
  return nextSoundListener_++;
}

void AudioMixer::RemoveSoundListener(int id) {
  std::erase_if(soundListeners_, [id](const auto& entry) { return entry.first == id; });
}

void AudioMixer::SetVolumes(MixerVolumes volumes) {
  // Clamping alone would let NaN through and spoil every mixed sample, so values that are not
  // finite become full volume.
  const auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; };
  std::lock_guard lock(mutex_);
  volumes_ = {unit(volumes.master), unit(volumes.music), unit(volumes.effects)};
}

MixerVolumes AudioMixer::volumes() const {
  std::lock_guard lock(mutex_);
  return volumes_;
}

void AudioMixer::Add(const AudioSource& source) {
  std::lock_guard lock(mutex_);
  // A source already known keeps its channel and voices, and only its settings are refreshed.
  auto& channel = channels_[&source];
  if (!channel) channel = std::make_unique<Channel>();
  Sync(source, *channel);
}

void AudioMixer::Remove(const AudioSource& source) {
  std::lock_guard lock(mutex_);
  // Must happen before the source is destroyed, since EndFrame reads every source in the map
  // through its address.
  channels_.erase(&source);
}

void AudioMixer::Play(const AudioSource& source) {
  if (!source.clip) return;
  {
    std::lock_guard lock(mutex_);
    Channel* channel = Find(source);
    if (!channel) return;
    Sync(source, *channel);
    // A seek beyond the clip starts at its end, so the voice ends on the next mix, or wraps to the
    // start if it loops.
    const double start = std::clamp(channel->seek * source.clip->frequency, 0.0, static_cast<double>(source.clip->samples));
    // Replaces the clip's voice if one was playing; one-shots play on beside it.
    channel->main = MakeVoice(source.clip, start, 1);
    channel->seek = 0;
    channel->paused = false;
  }
  Report(source, *source.clip, false, source.volume);
}

void AudioMixer::PlayOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  {
    std::lock_guard lock(mutex_);
    Channel* channel = Find(source);
    if (!channel) return;
    Sync(source, *channel);
    // The clip is copied, not moved, because Report still reads it below. It must not be null. A
    // paused channel stays paused, so the new voice waits with the others.
    channel->oneShots.push_back(MakeVoice(clip, 0, std::max(volumeScale, 0.0f)));
  }
  Report(source, *clip, true, volumeScale);
}

void AudioMixer::Pause(const AudioSource& source, bool paused) {
  std::lock_guard lock(mutex_);
  if (Channel* channel = Find(source)) channel->paused = paused;
}

void AudioMixer::Stop(const AudioSource& source) {
  std::lock_guard lock(mutex_);
  if (Channel* channel = Find(source)) {
    // The kept samples are left alone; later stretches of silence push them out.
    channel->main.reset();
    channel->oneShots.clear();
    channel->paused = false;
    channel->seek = 0;
  }
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Channel* channel = Find(source);
  return channel && !channel->paused && (channel->main || !channel->oneShots.empty());
}

bool AudioMixer::IsPlayingClip(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Channel* channel = Find(source);
  return channel && !channel->paused && channel->main;
}

bool AudioMixer::IsPaused(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Channel* channel = Find(source);
  // A channel paused with no voices counts as neither playing nor paused.
  return channel && channel->paused && (channel->main || !channel->oneShots.empty());
}

float AudioMixer::Time(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Channel* channel = Find(source);
  if (!channel) return 0;
  // With no voice the pending start is returned, so a time set before Play reads back.
  if (!channel->main) return static_cast<float>(channel->seek);
  return static_cast<float>(channel->main->position / channel->main->clip->frequency);
}

void AudioMixer::SetTime(const AudioSource& source, float seconds) {
  std::lock_guard lock(mutex_);
  Channel* channel = Find(source);
  if (!channel) return;
  const double t = std::max(0.0, static_cast<double>(seconds));
  if (!channel->main) {
    channel->seek = t;
    return;
  }
  const AudioClip& clip = *channel->main->clip;
  // Position counts the clip's own frames, so pitch plays no part. A time past the end lands on
  // the end, where the next mix ends the voice or wraps it.
  channel->main->position = std::min(t * clip.frequency, static_cast<double>(clip.samples));
}

void AudioMixer::OutputData(const AudioSource& source, float* samples, int channelIndex) const {
  std::lock_guard lock(mutex_);
  Channel* channel = Find(source);
  // A stretch left unmixed by Advance is mixed now, so the ring is up to date before it is read.
  if (channel) MixUnmixed(*channel, scratch_);
  const int c = std::clamp(channelIndex, 0, kChannels - 1);
  // `samples` needs room for 256 values. Reading starts at the slot overwritten next, which gives
  // oldest first and newest last; an unknown source gives zeros.
  for (int i = 0; i < kOutputDataLength; ++i)
    samples[i] = channel ? channel->latest[((channel->latestNext + i) % kOutputDataLength) * kChannels + c] : 0.0f;
}

// Estimates loudness from the clips' running sums instead of the ring, so unlike OutputData it
// leaves a waiting stretch unmixed.
float AudioMixer::OutputLevel(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const Channel* channel = Find(source);
  if (!channel || channel->paused || channel->mute) return 0;
  // Each voice adds the mean size of the stretch of its clip the kept frames played (a voice that
  // stands still, that of where it stands), at today's settings; voices that would cancel each
  // other count in full, and one that ended among those frames no more.
  const auto level = [&](const Voice& voice, bool loop) {
    const AudioClip& clip = *voice.clip;
    if (clip.samples == 0) return 0.0;
    // Clip frames played during the kept output: 256 at pitch 1 from a 44100 Hz clip is 235.2. At
    // least one is counted, so a voice at pitch 0 does not divide by zero.
    const double covered = std::max(1.0, static_cast<double>(kOutputDataLength) * channel->pitch * clip.frequency / kSampleRate);
    const double end = std::min(voice.position, static_cast<double>(clip.samples));
    double mean = 0;
    // The loop went round at least once within the kept frames, so the mean of the whole clip
    // stands for it.
    if (loop && covered >= clip.samples) {
      mean = clip.LevelSum(0, clip.samples) / clip.samples;
    } else {
      double sum = clip.LevelSum(end - covered, end);
      // A loop that wrapped recently also played the clip's tail: with 1000 frames, 256 covered
      // and the voice at 100, frames 844 to 1000 are added.
      if (loop && covered > end) sum += clip.LevelSum(clip.samples - (covered - end), clip.samples);
      mean = sum / covered;
    }
    return mean * VoiceLevel(voice, volumes_);
  };
  double sum = channel->main ? level(*channel->main, channel->loop) : 0.0;
  for (const Voice& shot : channel->oneShots) sum += level(shot, false);
  return static_cast<float>(sum * channel->volume * channel->gain);
}

void AudioMixer::AddListener(const AudioListener& listener) {
  std::lock_guard lock(mutex_);
  // Sync measures distance to the first entry, so the listener enabled earliest counts; when it is
  // removed, the next takes over at the following sync.
  listeners_.push_back(&listener);
}

void AudioMixer::RemoveListener(const AudioListener& listener) {
  std::lock_guard lock(mutex_);
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

}  // namespace zudav
