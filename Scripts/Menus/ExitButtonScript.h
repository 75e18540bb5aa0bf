#pragma once
// A button's way out of the game.
#include "Platform/Core/Component.h"

namespace zudav {

class ExitButtonScript : public Component {
 public:
  void ExitGame();
};

}  // namespace zudav
