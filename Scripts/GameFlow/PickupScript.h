#pragma once
// Takes the item the player aims at and clicks, from closer than 15 units, into the inventory.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class GameControllerScript;

class PickupScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<SceneObject> player;

  void Update() override;
};

// The item id of a pickup object's name (1 to 12), or 0 when the name is no pickup's.
int PickupItemId(const std::string& objectName);

// Whether the player stands near enough to take `pickup`.
bool PickupInReach(const SceneObject& player, const SceneObject& pickup);

}  // namespace zudav
