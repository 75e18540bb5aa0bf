/*
 * Steers an agent towards the player while the player is in sight and otherwise from one random
 * place to the next. Both paths set a destination and restart the same one-second cooldown. When
 * sight is lost the last destination stands, so the agent first heads for where it last saw the
 * player.
 */
#include "Scripts/Characters/AgentTest.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/SightRay.h"

namespace zudav {

namespace {
constexpr uint32_t kTestSightLayers = 3;  // layers 0 and 1 only
}

void AgentTest::Awake() { agent = OwnComponent<NavAgent>(*this, "AgentTest", "NavAgent"); }

void AgentTest::Start() { Wander(); }

void AgentTest::Update() {
  if (coolDown > 0) coolDown -= Time::deltaTime;
}

void AgentTest::FixedUpdate() {
  const Vector3 towardsPlayer = player->transform().position() - transform().position();
  // Sight goes before wandering. The cooldown gives an agent that was just sent off time to pick
  // up speed; without it, its speed of 1 or less would count as having arrived.
  if (SeesPlayer(transform().position(), towardsPlayer, kTestSightLayers)) TargetPlayer();
  else if (glm::length(agent->velocity()) <= 1 && coolDown <= 0) Wander();
}

// GetNewTarget has to come first, since it moves the wanderer's own object; wanderTarget must be
// that object for the new position to be read here.
void AgentTest::Wander() {
  wanderer->GetNewTarget();
  agent->SetDestination(wanderTarget->transform().position());
  coolDown = 1;
}

void AgentTest::TargetPlayer() {
  agent->SetDestination(player->transform().position());
  coolDown = 1;
}

ZUDAV_REGISTER(AgentTest) {
  Register<AgentTest>("AgentTest")
      .Field("player", &AgentTest::player).Required()
      .Field("wanderTarget", &AgentTest::wanderTarget).Required()
      .Field("wanderer", &AgentTest::wanderer).Required()
      .Field("coolDown", &AgentTest::coolDown);
}

}  // namespace zudav
