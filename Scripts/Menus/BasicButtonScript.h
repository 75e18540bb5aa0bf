#pragma once
// Opens its screen (the screen field) when the button on its own object is clicked.
#include "Scripts/Menus/ScreenButton.h"

namespace zudav {

class BasicButtonScript : public ScreenButton {
 public:
  BasicButtonScript() : ScreenButton(true) {}
};

}  // namespace zudav
