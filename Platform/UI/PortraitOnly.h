#pragma once
// Keeps `target` active exactly while the screen is taller than wide (a phone held upright).
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class PortraitOnly : public Component {
 public:
  Ref<SceneObject> target;

  void Update() override;
};

}  // namespace zudav
