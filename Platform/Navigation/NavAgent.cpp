/*
 * Passes an agent's requests on to the NavigationWorld, which it joins while enabled. What a call
 * does depends on path_: with one, the world acts at once; without one, a destination is merely
 * remembered through wantsPath_, and the queries answer false, 0 or the object's own position.
 */
#include "Platform/Navigation/NavAgent.h"

#include "Platform/Navigation/AgentPath.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

// Defined here, where AgentPath is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
NavAgent::NavAgent() = default;
NavAgent::NavAgent(const NavAgent&) = default;
NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vector3 destination) {
  // Both fields are set before the call, since Plan is given just the agent.
  destination_ = destination;
  wantsPath_ = true;
  if (path_.value) NavigationWorld::Current().Plan(*this);
}

void NavAgent::ResetPath() {
  if (path_.value) NavigationWorld::Current().Stop(*this);
  wantsPath_ = false;
}

bool NavAgent::Warp(const Vector3& position) { return path_.value && NavigationWorld::Current().Warp(*this, position); }

void NavAgent::SetVelocity(Vector3 velocity) {
  velocity_ = velocity;
  // A flag of its own, because zero is a valid velocity to ask for.
  velocitySet_ = true;
}

bool NavAgent::hasPath() const { return path_.value && path_.value->following(); }
bool NavAgent::pathPending() const { return wantsPath_; }
bool NavAgent::isOnNavMesh() const { return path_.value && path_.value->onMesh(); }

Vector3 NavAgent::steeringTarget() const {
  return path_.value ? NavigationWorld::Current().SteeringTarget(const_cast<NavAgent&>(*this)) : transform().position();
}

float NavAgent::remainingDistance() const {
  return path_.value ? NavigationWorld::Current().RemainingDistance(const_cast<NavAgent&>(*this)) : 0;
}

void NavAgent::OnEnable() { NavigationWorld::Current().Add(*this); }

void NavAgent::OnDisable() {
  // Find may return null, and then there is no world to leave.
  if (NavigationWorld* world = NavigationWorld::Find()) world->Remove(*this);
}

ZUDAV_REGISTER(NavAgent) {
  Register<NavAgent>("NavAgent")
      .Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("autoBraking", &NavAgent::autoBraking)
      .Field("baseOffset", &NavAgent::baseOffset)
      .Field("radius", &NavAgent::radius)
      .Field("height", &NavAgent::height)
      .Property("destination", &NavAgent::destination, &NavAgent::SetDestination)
      .Field("isStopped", &NavAgent::isStopped)
      .Property("velocity", &NavAgent::velocity, &NavAgent::SetVelocity)
      .Operation("ResetPath", &NavAgent::ResetPath)
      .Operation("Warp", &NavAgent::Warp);
}

}  // namespace zudav
