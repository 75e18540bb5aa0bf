#pragma once
// The options screen: loads the stored mouse sensitivity, vibration and analog movement into its
// controls when it starts and writes the controls back every frame. On a store that never held the
// options it only marks them set, so the controls' authored values become the stored defaults.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Slider;
class Toggle;

class OptionsManager : public Component {
 public:
  Ref<Slider> slider;
  Ref<Toggle> rumble;
  Ref<Toggle> analog;

  void Start() override;
  void Update() override;
};

}  // namespace zudav
