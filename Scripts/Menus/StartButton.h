#pragma once
// Starts a game: stores the mode it stands for and loads the game scene in the background.
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class StartButton : public Component {
 public:
  enum class Mode { Story = 0, Endless = 1 };

  Mode currentMode = Mode::Story;
  std::string LoadScene;

  void StartGame();
};

}  // namespace zudav
