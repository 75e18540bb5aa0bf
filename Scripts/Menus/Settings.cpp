/*
 * Reads option values out of the preference store behind a check of kind and range, and carries
 * them to the mixer, the window and the touch controls. Stored finds a key, Valid judges its
 * value, and Get answers with the fallback when either fails. Get never writes; Repair, HighScore
 * and TakeFullscreenRefusal are what change the store here. Apply works only when called, so a
 * changed option reaches the engine at the next call.
 */
#include "Scripts/Menus/Settings.h"

#include <cmath>
#include <variant>
#include <vector>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Prefs/Prefs.h"
#include "Scripts/Language/Language.h"

namespace zudav::settings {

namespace {

// Repair walks this list and the next. A setting left out of them is still checked by Get, but its
// bad value stays in the store.
constexpr IntSetting kInts[] = {kRumble, kAnalogMove, kUiSize, kUiHeight, kFullscreen, kCaptions, kFrameRateCap, kDifficulty};
constexpr FloatSetting kFloats[] = {kMouseSensitivity, kMasterVolume, kMusicVolume, kEffectsVolume, kTouchSize, kTouchOpacity};

bool Valid(const IntSetting& s, const PrefValue& v) {
  const int32_t* i = std::get_if<int32_t>(&v);
  return i && *i >= s.min && *i <= s.max;
}

bool Valid(const FloatSetting& s, const PrefValue& v) {
  float f;
  if (const float* stored = std::get_if<float>(&v)) f = *stored;
  else if (const int32_t* whole = std::get_if<int32_t>(&v)) f = static_cast<float>(*whole);
  else return false;
  // NaN and the infinities are refused before the range is looked at. For the sensitivity, a
  // stored integer 200 passes as 200.0 and 900 fails against the maximum of 800.
  return std::isfinite(f) && f >= s.min && f <= s.max;
}

// Null means the key is absent, which Repair leaves alone, unlike a bad value. The pointer leads
// into the store itself, so HighScore is done with it before deleting the key.
const PrefValue* Stored(const char* key) {
  const auto& values = Prefs::store().values();
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

}  // namespace

int32_t Get(const IntSetting& s) {
  const PrefValue* v = Stored(s.key);
  // Valid has already made sure the value holds an int32_t, so std::get cannot throw here.
  return v && Valid(s, *v) ? std::get<int32_t>(*v) : s.fallback;
}

float Get(const FloatSetting& s) {
  const PrefValue* v = Stored(s.key);
  if (!v || !Valid(s, *v)) return s.fallback;
  // Valid lets both kinds through, so the integer is picked out first; std::get<float> on it would
  // throw.
  if (const int32_t* whole = std::get_if<int32_t>(v)) return static_cast<float>(*whole);
  return std::get<float>(*v);
}

bool IsOn(const IntSetting& s) { return Get(s) == 1; }

bool Repair() {
  std::string mended;
  const auto note = [&](const char* key) { mended += (mended.empty() ? "" : ", ") + std::string(key); };
  for (const IntSetting& s : kInts) {
    const PrefValue* v = Stored(s.key);
    if (v && !Valid(s, *v)) {
      Prefs::SetInt(s.key, s.fallback);
      note(s.key);
    }
  }
  for (const FloatSetting& s : kFloats) {
    const PrefValue* v = Stored(s.key);
    if (!v || Valid(s, *v)) continue;
    Prefs::SetFloat(s.key, s.fallback);
    note(s.key);
  }
  // A language the game has no table for reads as the locale's; the stored value would stay stuck.
  if (Stored(language::kPreferenceKey) && !language::Known(Prefs::GetString(language::kPreferenceKey))) {
    Prefs::DeleteKey(language::kPreferenceKey);
    note(language::kPreferenceKey);
  }
  // With nothing mended, no copy of the file is made and no warning logged.
  if (mended.empty()) return false;
  // The store is saved later, so the copy is of the file as the player left it.
  Log::Warning("Settings: unusable stored values (" + mended + "); " + Prefs::store().CopyAside() +
               "they take their defaults");
  return true;
}

int32_t HighScore(const std::string& key) {
  const PrefValue* v = Stored(key.c_str());
  if (!v) return 0;
  // A score of 0 counts as valid. After a bad value is dropped below, the next call finds no key
  // and returns 0 without a warning.
  if (const int32_t* count = std::get_if<int32_t>(v); count && *count >= 0) return *count;
  Log::Warning("Settings: the high score \"" + key + "\" is not a count of notebooks; " + Prefs::store().CopyAside() +
               "it is dropped");
  Prefs::DeleteKey(key);
  return 0;
}

bool TakeFullscreenRefusal() {
  static int taken = 0;
  if (Screen::fullScreenRefusals == taken) return false;
  // Catching up with the count is what makes the answer true only once: with 2 taken and a count
  // of 3 this call returns true, and the next returns false until the count moves again.
  taken = Screen::fullScreenRefusals;
  Prefs::SetInt(kFullscreen.key, 0);
  return true;
}

std::string HighScoreKey(const std::string& normalKey) {
  // Get keeps this within 0 to 2, so the default case is 1, which is also what an unusable stored
  // value reads as.
  switch (Get(kDifficulty)) {
    case 0: return normalKey + "Easy";
    case 2: return normalKey + "Hard";
    default: return normalKey;
  }
}

void Apply() {
  Engine::Current().Get<AudioMixer>().SetVolumes({Get(kMasterVolume), Get(kMusicVolume), Get(kEffectsVolume)});
  Screen::fullScreen = IsOn(kFullscreen);
  // A cap paces the window by sleeping, which vertical sync would override.
  const int32_t cap = Get(kFrameRateCap);
  // A cap of 60 gives a target of 60 with vertical sync off; a cap of 0 gives -1 with vertical
  // sync on.
  Application::targetFrameRate = cap > 0 ? cap : -1;
  Application::vSyncCount = cap > 0 ? 0 : 1;
  TouchControls& touch = Engine::Current().Get<InputSystem>().touch();
  touch.scale = Get(kTouchSize);
  touch.opacity = Get(kTouchOpacity);
}

}  // namespace zudav::settings
