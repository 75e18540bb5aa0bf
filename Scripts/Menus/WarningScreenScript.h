#pragma once
// The warning shown before the menu: the first key, mouse or gamepad button pressed moves on.
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class WarningScreenScript : public Component {
 public:
  std::string LoadScene;

  void Update() override;
};

}  // namespace zudav
