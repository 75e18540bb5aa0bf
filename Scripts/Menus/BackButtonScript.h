#pragma once
// Closes its screen (the screen field) when the button on its own object is clicked.
#include "Scripts/Menus/ScreenButton.h"

namespace zudav {

class BackButtonScript : public ScreenButton {
 public:
  BackButtonScript() : ScreenButton(false) {}
};

}  // namespace zudav
