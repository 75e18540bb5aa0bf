#pragma once
// Starts a game: stores the mode it stands for (and the difficulty, for a button of one level) and
// loads the game scene in the background.
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class StartButton : public Component {
 public:
  enum class Mode { Story = 0, Endless = 1 };

  Mode currentMode = Mode::Story;
  std::string LoadScene;
  int difficulty = -1;  // 0 Easy, 1 Normal, 2 Hard; below 0 the stored one stays

  void StartGame();
};

}  // namespace zudav
