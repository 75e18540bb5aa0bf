#pragma once
// The attack countdown: during the chase phase, until the teacher may chase, the whole seconds
// left and a warning of the attack and the shield.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class GameControllerScript;
class PulsingScript;
class Text;

class Zamanlayici : public Component {
 public:
  Ref<Text> zamanlayici;
  float zaman = 0;  // seconds left; keeps its value while the text is hidden
  Ref<GameControllerScript> gc;
  Ref<PulsingScript> pulse;

  void Update() override;
};

}  // namespace zudav
