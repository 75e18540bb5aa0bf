#pragma once
// The options screen: loads the stored mouse sensitivity, vibration and analog movement into its
// controls when it starts and writes the controls back every frame. On a store that never held the
// options it only marks them set, so the controls' authored values become the stored defaults.
// The optional controls beyond those (volumes, window mode, captions, frame-rate cap, the touch
// controls' size and opacity) work the same way, and a change to them takes effect at once.
// Closing the screen saves the store, so that the options outlive a game that never quits (a
// browser's page that is closed or reloaded).
#include <cstdint>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Slider;
class Text;
class Toggle;

class OptionsManager : public Component {
 public:
  Ref<Slider> slider;
  Ref<Toggle> rumble;
  Ref<Toggle> analog;
  Ref<Slider> masterVolume;  // 0 to 1
  Ref<Slider> musicVolume;
  Ref<Slider> effectsVolume;
  Ref<Toggle> fullscreen;
  Ref<Toggle> captions;
  Ref<Slider> frameRateCap;  // whole steps through kFrameRateCaps
  Ref<Text> frameRateText;   // names the chosen cap
  Ref<Slider> touchSize;     // the touch controls' scale
  Ref<Slider> touchOpacity;

  // The caps the slider steps through, frames a second; 0 is none.
  static constexpr int32_t kFrameRateCaps[] = {0, 30, 60, 120, 144};

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ShowFrameRate();
  int32_t shownStep = -1;  // the cap slider's step as last seen; the cap is stored when it moves
};

}  // namespace zudav
