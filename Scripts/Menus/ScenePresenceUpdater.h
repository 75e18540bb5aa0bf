#pragma once
// Shows the scene's two presence lines when the scene starts, where a presence service exists.
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class ScenePresenceUpdater : public Component {
 public:
  std::string newDetails;
  std::string newState;

  void Start() override;
};

}  // namespace zudav
