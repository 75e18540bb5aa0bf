/*
 * Moves option values between the store and the screen's controls. Start loads the controls from
 * the store, and from then on Update copies them back each frame, so the controls are the source
 * while the screen is open. Volumes, window mode, captions, touch settings and the frame-rate cap
 * are compared first, and a change in one of them triggers settings::Apply. Disabling the screen
 * saves the store.
 */
#include "Scripts/Menus/OptionsManager.h"

#include <cmath>
#include <iterator>
#include <string>

#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Scripts/Menus/Settings.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

namespace {

// On the first run only what the store already holds is loaded: the rest keeps the screen's values.
bool Loads(const char* key, bool firstRun) { return !firstRun || Prefs::HasKey(key); }

// A null control is skipped, since a scene may leave out the optional ones.
void Load(const Ref<Slider>& control, const FloatSetting& setting, bool firstRun) {
  if (control && Loads(setting.key, firstRun)) control->SetValue(settings::Get(setting));
}

void Load(const Ref<Toggle>& control, const IntSetting& setting, bool firstRun) {
  if (control && Loads(setting.key, firstRun)) control->SetIsOn(settings::IsOn(setting));
}

// True when the stored value changed.
bool Store(const Ref<Slider>& control, const FloatSetting& setting) {
  // A missing key counts as a change even if the control equals the value settings::Get returns,
  // so the first update writes each option that has a control.
  if (!control || (Prefs::HasKey(setting.key) && settings::Get(setting) == control->value())) return false;
  Prefs::SetFloat(setting.key, control->value());
  return true;
}

bool Store(const Ref<Toggle>& control, const IntSetting& setting) {
  // The null test guards isOn; the 0 a missing control yields here is dropped by the next line.
  const int32_t value = control && control->isOn() ? 1 : 0;
  if (!control || (Prefs::HasKey(setting.key) && settings::Get(setting) == value)) return false;
  Prefs::SetInt(setting.key, value);
  return true;
}

// Gives the index of the cap in kFrameRateCaps, or -1 when the cap is not one of the steps.
int32_t StepOf(int32_t cap) {
  for (size_t i = 0; i < std::size(OptionsManager::kFrameRateCaps); ++i)
    if (OptionsManager::kFrameRateCaps[i] == cap) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

void OptionsManager::Start() {
  // A store written by hand (or by an older game) may hold options without the mark; the screen's
  // first writing would otherwise overwrite them with its own values.
  const bool firstRun = !Prefs::HasKey("OptionsSet");
  // The mark is written only after firstRun has been read; the loads below depend on that earlier
  // answer.
  if (firstRun) Prefs::SetInt("OptionsSet", 1);
  Load(slider, settings::kMouseSensitivity, firstRun);
  Load(rumble, settings::kRumble, firstRun);
  Load(analog, settings::kAnalogMove, firstRun);
  Load(masterVolume, settings::kMasterVolume, firstRun);
  Load(musicVolume, settings::kMusicVolume, firstRun);
  Load(effectsVolume, settings::kEffectsVolume, firstRun);
  Load(fullscreen, settings::kFullscreen, firstRun);
  Load(captions, settings::kCaptions, firstRun);
  Load(touchSize, settings::kTouchSize, firstRun);
  Load(touchOpacity, settings::kTouchOpacity, firstRun);
  if (frameRateCap && Loads(settings::kFrameRateCap.key, firstRun)) {
    // A cap set elsewhere (the console) that is none of the steps stays until the slider moves.
    if (const int32_t step = StepOf(settings::Get(settings::kFrameRateCap)); step >= 0)
      frameRateCap->SetValue(static_cast<float>(step));
    // Records where the slider stands even when the stored cap matched no step. Update then sees
    // no movement and leaves that cap alone.
    shownStep = static_cast<int32_t>(std::lround(frameRateCap->value()));
  }
  ShowFrameRate();
}

void OptionsManager::Update() {
  // These three are written every frame without a comparison and never set `changed`, so moving
  // them alone does not run settings::Apply. Their controls are required fields and are used
  // without a null test.
  Prefs::SetFloat("MouseSensitivity", slider->value());
  Prefs::SetInt("Rumble", rumble->isOn() ? 1 : 0);
  Prefs::SetInt("AnalogMove", analog->isOn() ? 1 : 0);
  bool changed = Store(masterVolume, settings::kMasterVolume);
  // The |= form calls Store every time; a short-circuiting || would skip the remaining controls
  // once one had changed.
  changed |= Store(musicVolume, settings::kMusicVolume);
  changed |= Store(effectsVolume, settings::kEffectsVolume);
  changed |= Store(fullscreen, settings::kFullscreen);
  changed |= Store(captions, settings::kCaptions);
  changed |= Store(touchSize, settings::kTouchSize);
  changed |= Store(touchOpacity, settings::kTouchOpacity);
  if (frameRateCap) {
    const int32_t step = static_cast<int32_t>(std::lround(frameRateCap->value()));
    // Compares rounded steps, so a drag from 2.0 to 2.4 stores nothing. The range test keeps the
    // index inside kFrameRateCaps.
    if (step != shownStep && step >= 0 && step < static_cast<int32_t>(std::size(kFrameRateCaps))) {
      shownStep = step;
      Prefs::SetInt(settings::kFrameRateCap.key, kFrameRateCaps[step]);
      changed = true;
    }
  }
  if (changed) {
    // Runs after all the stores above, so one call covers every option changed in this frame.
    settings::Apply();
    ShowFrameRate();
  }
}

// Update only sets values; saving waits until the screen is disabled instead of happening each
// frame.
void OptionsManager::OnDisable() { Prefs::Save(); }

void OptionsManager::ShowFrameRate() {
  if (!frameRateText) return;
  // Reads the setting, not the slider, so a cap that is none of the steps still shows its own
  // number. Zero or less shows the text for no cap.
  const int32_t cap = settings::Get(settings::kFrameRateCap);
  frameRateText->text = cap > 0 ? texts::Format("options.frameRate.cap", {std::to_string(cap)}) : texts::Get("options.frameRate.none");
}

ZUDAV_REGISTER(OptionsManager) {
  Register<OptionsManager>("OptionsManager")
      .Field("slider", &OptionsManager::slider).Required()
      .Field("rumble", &OptionsManager::rumble).Required()
      .Field("analog", &OptionsManager::analog).Required()
      .Field("masterVolume", &OptionsManager::masterVolume)
      .Field("musicVolume", &OptionsManager::musicVolume)
      .Field("effectsVolume", &OptionsManager::effectsVolume)
      .Field("touchSize", &OptionsManager::touchSize)
      .Field("touchOpacity", &OptionsManager::touchOpacity)
      .Field("fullscreen", &OptionsManager::fullscreen)
      .Field("captions", &OptionsManager::captions)
      .Field("frameRateCap", &OptionsManager::frameRateCap)
      .Field("frameRateText", &OptionsManager::frameRateText);
}

}  // namespace zudav
