#pragma once
// The aiming mark. It tells the player, before any click, whether what the aiming ray hits is a
// pickup, notebook or classroom door that a click would take or open from where they stand, one
// that is out of reach or locked (a hallway door too), or nothing of the sort.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Physics/Physics.h"

namespace zudav {

class Image;
class SceneObject;
class Sprite;

enum class AimedUse { Nothing, InReach, OutOfReach, Locked };

// What a click on `hit` would do for the player standing at `player`, by the same reach and lock
// tests the pickups, notebooks and doors make.
AimedUse ClassifyAim(const RaycastHit& hit, const SceneObject& player);

class ReticleScript : public Component {
 public:
  Ref<SceneObject> player;
  Ref<Image> image;
  std::shared_ptr<Sprite> idle;
  std::shared_ptr<Sprite> usable;   // in reach
  std::shared_ptr<Sprite> blocked;  // out of reach or locked

  void Update() override;
};

}  // namespace zudav
