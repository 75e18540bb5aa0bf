#include "Scripts/Effects/CaptionScript.h"

#include <algorithm>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {

void CaptionScript::Start() {
  // Sounds that began as the scene came up, before this was listening.
  AudioMixer& mixer = Engine::Current().Get<AudioMixer>();
  for (AudioSource* source : FindObjectsOfType<AudioSource>()) {
    if (!source->clip || !source->isPlaying()) continue;
    const float pitch = std::max(source->pitch, 0.0f);
    // Real seconds left: a 10 s clip at 4 s with pitch 2 has (10 - 4) / 2 = 3. A loop gives 0,
    // which Heard takes as endless.
    const float left = source->loop || pitch <= 0 ? 0.0f : (source->clip->length() - source->time()) / pitch;
    // Skips a clip that has stopped advancing at pitch 0 or below, which its 0 would otherwise
    // mark as endless.
    if (!source->loop && left <= 0) continue;
    Heard(SoundEvent{source->name(), source->clip->path, false, source->volume, source, mixer.HeardLevel(*source), left});
  }
  Show();
}

void CaptionScript::OnEnable() {
  listener = Engine::Current().Get<AudioMixer>().AddSoundListener([this](const SoundEvent& e) { Heard(e); });
}

void CaptionScript::OnDisable() {
  Engine::Current().Get<AudioMixer>().RemoveSoundListener(listener);
  shown.clear();
}

void CaptionScript::Update() {
  if (shown.empty()) return;
  const size_t before = shown.size();
  // A paused line waits with its sound (the pause menu holds every voice), its time held.
  const auto paused = [](const Shown& s) { return s.source && s.source->isPaused(); };
  for (Shown& s : shown)
    if (!paused(s)) s.remaining -= Time::unscaledDeltaTime;
  // A played clip's line ends with that clip, though one-shots may keep its source sounding.
  std::erase_if(shown, [&](const Shown& s) {
    if (paused(s)) return false;
    return !s.source || !(s.oneShot ? s.source->isPlaying() : s.source->isPlayingClip()) ||
           (!s.endless && s.remaining <= 0);
  });
  if (shown.size() != before) Show();
}

void CaptionScript::Heard(const SoundEvent& event) {
  // Asked at each sound, so that switching captions in the pause menu's options acts at once.
  if (!settings::IsOn(settings::kCaptions) || !event.source || event.heard < minimumHeard) return;
  const std::optional<Caption>& caption = CaptionOf(event.clip);
  if (!caption || !WithinRange(*event.source, caption->range)) return;
  // A source's Play replaces the clip it played, and the same line said again is shown once.
  std::erase_if(shown, [&](const Shown& s) {
    return s.source.get() == event.source && ((!s.oneShot && !event.oneShot) || s.caption.text == caption->text);
  });
  shown.push_back({Ref<AudioSource>(const_cast<AudioSource*>(event.source)), event.oneShot, *caption, event.length,
                   event.length <= 0});
  // Over the limit, the oldest sound no one says makes room; a voice keeps its line while heard.
  if (maxLines > 0 && shown.size() > static_cast<size_t>(maxLines)) {
    const auto sound = std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.caption.speaker.empty(); });
    if (sound != shown.end()) shown.erase(sound);
  }
  Show();
}

const std::optional<Caption>& CaptionScript::CaptionOf(const std::string& clipPath) {
  auto it = known.find(clipPath);
  // A clip without a caption is stored as an empty optional, so its file is not looked for again.
  // The returned reference stays valid because unordered_map does not move its elements on later
  // inserts.
  if (it == known.end()) it = known.emplace(clipPath, LoadCaption(clipPath)).first;
  return it->second;
}

bool CaptionScript::WithinRange(const AudioSource& source, float range) const {
  if (range <= 0) return true;
  const AudioListener* ears = FindObjectOfType<AudioListener>();
  // With no listener in the scene, range is not held against the sound.
  return !ears || math::Distance(ears->transform().position(), source.transform().position()) <= range;
}

void CaptionScript::Show() {
  std::string lines;
  for (const Shown& s : shown) {
    if (!lines.empty()) lines += "\n";
    if (!s.caption.speaker.empty()) lines += "<color=#ffd24d>" + s.caption.speaker + ":</color> ";
    lines += s.caption.text;
  }
  captionText->text = lines;
  if (panel) panel->SetActive(!lines.empty());
}

ZUDAV_REGISTER(CaptionScript) {
  Register<CaptionScript>("CaptionScript")
      .Field("captionText", &CaptionScript::captionText).Required()
      .Field("panel", &CaptionScript::panel)
      .Field("minimumHeard", &CaptionScript::minimumHeard)
      .Field("maxLines", &CaptionScript::maxLines);
}

}  // namespace zudav
