#pragma once
// Puts its object (the tutor's prize quarter) at one of the wander target's quarter locations
// when it first starts.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class AILocationSelectorScript;

class QuarterSpawnScript : public Component {
 public:
  Ref<AILocationSelectorScript> wanderer;
  Ref<SceneObject> location;  // the selector's object, which it moves

  void Start() override;
};

}  // namespace zudav
