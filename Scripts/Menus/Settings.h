#pragma once
// The player's settings in the preference store: every option key with its first-run value and
// the values it may hold. Readers go through here, so a store edited by hand (a text where a number
// belongs, a volume of 7) reads as the defaults instead of leaving a control stuck out of reach.
#include <cstdint>
#include <string>

namespace zudav {

struct IntSetting {
  const char* key;
  int32_t fallback;
  int32_t min, max;
};

struct FloatSetting {
  const char* key;
  float fallback;
  float min, max;
};

namespace settings {

inline constexpr FloatSetting kMouseSensitivity{"MouseSensitivity", 200, 0, 800};
inline constexpr IntSetting kRumble{"Rumble", 0, 0, 1};
// On by default: the arrow keys and the left stick move the player only in analog mode.
inline constexpr IntSetting kAnalogMove{"AnalogMove", 1, 0, 1};
inline constexpr IntSetting kUiSize{"UiSize", 0, 0, 4};
inline constexpr IntSetting kUiHeight{"UiHeight", 0, 0, 2};
inline constexpr FloatSetting kMasterVolume{"MasterVolume", 1, 0, 1};
inline constexpr FloatSetting kMusicVolume{"MusicVolume", 1, 0, 1};
inline constexpr FloatSetting kEffectsVolume{"EffectsVolume", 1, 0, 1};
inline constexpr IntSetting kFullscreen{"Fullscreen", 0, 0, 1};
// On by default: players who need them seldom look for the option. A stored choice stays.
inline constexpr IntSetting kCaptions{"Captions", 1, 0, 1};
// How hard the school is: 0 Easy, 1 Normal, 2 Hard (the school's preset of pace, see DifficultyScript).
inline constexpr IntSetting kDifficulty{"Difficulty", 1, 0, 2};
// Frames a second; 0 is no cap (vertical sync alone paces the window).
inline constexpr IntSetting kFrameRateCap{"FrameRateCap", 0, 0, 1000};
// The on-screen touch controls: their size as laid out times this, and how opaque they are drawn.
inline constexpr FloatSetting kTouchSize{"TouchSize", 1, 0.6f, 1.6f};
inline constexpr FloatSetting kTouchOpacity{"TouchOpacity", 0.5f, 0.15f, 1};

// The stored value, or the fallback when the key is absent.
int32_t Get(const IntSetting& setting);
float Get(const FloatSetting& setting);
bool IsOn(const IntSetting& setting);

// Replaces every option value of the wrong kind or out of its range by its fallback (a "Language"
// the game has no table for is removed, so the locale chooses again) and logs one warning naming
// them and where the file as it was is copied; returns whether anything was mended. An integer where a float belongs is
// taken as that number, as a hand-written file says 200 for 200.0.
bool Repair();

// The endless high score kept under `key`, 0 when there is none. A stored value that is no count
// of notebooks (below 0, or not a whole number) is a damaged file's: the file is copied aside, and
// the value dropped with a warning, the other keys kept.
int32_t HighScore(const std::string& key);
// Where the chosen difficulty's endless high score is kept: Normal's under `normalKey` itself (so a
// store from before the difficulties keeps its score), the others under it with "Easy" or "Hard" after.
std::string HighScoreKey(const std::string& normalKey);

// Hands the stored volumes, window mode, frame-rate cap and touch controls' looks to the engine. The log console's frame
// rate command stores "FrameRateCap" and calls this too, so there is one cap.
void Apply();
// True once for each time the window was refused fullscreen (see Screen): the option is then
// switched off, so no scene asks for it again.
bool TakeFullscreenRefusal();

}  // namespace settings
}  // namespace zudav
