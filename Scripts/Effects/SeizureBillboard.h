#pragma once
// A billboard that trembles: it faces the way the main camera looks, upright to the camera, and
// tilts by a fresh random angle every frame.
#include "Platform/Core/Component.h"

namespace zudav {

class SeizureBillboard : public Component {
 public:
  float seizureIntensity = 0;  // degrees, the largest tilt about each of two axes

  void Update() override;
};

}  // namespace zudav
