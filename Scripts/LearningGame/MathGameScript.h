#pragma once
// The learning game a notebook opens: it asks nothing, applies the chase rule of the third
// notebook and hands itself back to the game controller at once.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace zudav {

class GameControllerScript;
class VelkoScript;

class MathGameScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<VelkoScript> velkoScript;
  Vector3 playerPosition{0};

  void Start() override;
};

}  // namespace zudav
