#pragma once
// Placed in every scene: when the scene starts, mends unusable stored settings and hands the
// volumes, window mode and frame-rate cap to the engine, so a scene loaded on its own (the runner,
// a test) plays with the player's settings as one reached through the menu does.
#include "Platform/Core/Component.h"

namespace zudav {

class GameSettingsScript : public Component {
 public:
  void Start() override;
};

}  // namespace zudav
