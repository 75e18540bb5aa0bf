#pragma once
// A bare chasing character for trying out navigation: it wanders the whole school and heads for
// the player while it sees them. It makes no sound and does nothing to the player.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AILocationSelectorScript;
class NavAgent;
class SceneObject;

class AgentTest : public Component {
 public:
  Ref<SceneObject> player;
  Ref<SceneObject> wanderTarget;
  Ref<AILocationSelectorScript> wanderer;
  float coolDown = 0;  // a stopped agent picks a new target only once this has run out

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Wander();
  void TargetPlayer();

  Ref<NavAgent> agent;
};

}  // namespace zudav
