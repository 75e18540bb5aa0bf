#pragma once
// A marker 3 units ahead of First Prize on the nearest of eight compass directions, to show where
// it is facing.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class DebugFirstPrizeScript : public Component {
 public:
  Ref<SceneObject> first;

  void Update() override;
};

}  // namespace zudav
