#pragma once
// The bully: every minute or two it stands in a random hallway away from the player, taunts the
// player it sees, takes an item from the first three slots of one who walks into it, and vanishes
// below the floor when it has taken one, when the principal reaches it while it bullies, or after
// three minutes out with the player far away.
#include <array>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AILocationSelectorScript;
class AudioClip;
class AudioSource;
class GameControllerScript;
class SceneObject;

class BullyScript : public Component {
 public:
  // Hallway targets drawn before it gives up looking for one 20 units from the player and takes
  // the farthest hallway location: a school whose hallways all lie near the player must not keep
  // the game drawing for ever.
  static constexpr int kPlacementTries = 100;

  Ref<SceneObject> player;
  Ref<GameControllerScript> gc;
  Ref<SceneObject> wanderTarget;
  Ref<AILocationSelectorScript> wanderer;
  float waitTime = 0;
  float activeTime = 0;
  float guilt = 0;  // seconds of bullying left, which the principal punishes
  bool active = false;
  bool spoken = false;
  std::array<std::shared_ptr<AudioClip>, 2> aud_Taunts{};
  std::array<std::shared_ptr<AudioClip>, 2> aud_Thanks{};
  std::shared_ptr<AudioClip> aud_Denied;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

 private:
  void Activate();
  Vector3 FarthestHallway() const;
  void Reset();

  Ref<AudioSource> audioDevice;
};

}  // namespace zudav
