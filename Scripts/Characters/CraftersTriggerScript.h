#pragma once
// The volume that sends Crafters to its meeting point when the player walks in and away when the
// player walks out.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class CraftersScript;
class SceneObject;

class CraftersTriggerScript : public Component {
 public:
  Ref<SceneObject> goTarget;
  Ref<SceneObject> fleeTarget;
  Ref<CraftersScript> crafters;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace zudav
