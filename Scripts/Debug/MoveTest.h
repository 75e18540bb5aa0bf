#pragma once
// A test object that slides along the world X axis by 0.1 a frame, however long the frame.
#include "Platform/Core/Component.h"

namespace zudav {

class MoveTest : public Component {
 public:
  void Update() override;
};

}  // namespace zudav
