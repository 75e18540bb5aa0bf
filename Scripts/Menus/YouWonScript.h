#pragma once
// The win screen closes the game after 10 s.
#include "Platform/Core/Component.h"

namespace zudav {

class YouWonScript : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  float delay = 10;
};

}  // namespace zudav
