#pragma once
// Makes the stamina bar's fill flash while the player's stamina is below `below` percent, so a
// runner sees it coming before "You need rest!" stops them.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Image;
class PlayerScript;

class StaminaBarWarning : public Component {
 public:
  Ref<PlayerScript> player;
  Ref<Image> fill;
  float below = 30;
  Color warnColor{1, 0.3f, 0.3f, 1};
  float flashesPerSecond = 3;

  bool Warning() const;
  void Update() override;
};

}  // namespace zudav
