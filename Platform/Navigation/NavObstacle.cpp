/*
 * Keeps the obstacle in the NavigationWorld while it is enabled, and registers its fields by name.
 */
#include "Platform/Navigation/NavObstacle.h"

#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void NavObstacle::OnEnable() { NavigationWorld::Current().Add(*this); }

void NavObstacle::OnDisable() {
  // With no world there is nothing to be removed from.
  if (NavigationWorld* world = NavigationWorld::Find()) world->Remove(*this);
}

ZUDAV_REGISTER(NavObstacle) {
  Register<NavObstacle>("NavObstacle")
      .Field("shape", &NavObstacle::shape)
      .Field("center", &NavObstacle::center)
      .Field("size", &NavObstacle::size);
}

}  // namespace zudav
