#pragma once
// The ears of the scene, usually on the main camera: sources with a spatial blend fade with their
// distance to it. Without a listener every source is heard at its own volume.
#include "Platform/Core/Component.h"

namespace zudav {

class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zudav
