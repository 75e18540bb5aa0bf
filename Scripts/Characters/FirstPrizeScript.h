#pragma once
// First Prize, the hugging robot: roams the hallways, turns on the spot before it drives, races at
// the player on sight and, touching them, stops braking so that it keeps pushing them along.
#include <array>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Navigation/StandingStill.h"

namespace zudav {

class AILocationSelectorScript;
class AudioClip;
class AudioSource;
class NavAgent;
class SceneObject;

class FirstPrizeScript : public Component {
 public:
  using Lines = std::array<std::shared_ptr<AudioClip>, 2>;

  float turnSpeed = 0;  // degrees a second, turning on the spot
  float angleDiff = 0;  // from its facing to the next path corner, in (-180, 180]
  float normSpeed = 0;
  float runSpeed = 0;  // while it sees the player
  float currentSpeed = 0;
  float autoBrakeCool = 0;  // until braking at the destination comes back
  float crazyTime = 0;      // seconds left spinning
  float coolDown = 0;
  bool playerSeen = false;
  bool hugAnnounced = false;  // since the last wander target
  Ref<AILocationSelectorScript> wanderer;
  Ref<SceneObject> player;
  Ref<SceneObject> wanderTarget;
  Lines aud_Found;
  Lines aud_Lost;
  Lines aud_Hug;
  Lines aud_Random;
  Ref<AudioSource> audioDevice;  // voice
  Ref<AudioSource> motorAudio;   // pitch follows the speed

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void GoCrazy();  // spins helplessly for 15 s

 private:
  void Wander();
  void TargetPlayer();
  void Say(const Lines& lines);
  void HoldBrakingOff();
  bool AtJourneysEnd() const;

  float StuckAfter() const;

  Ref<NavAgent> agent;
  StandingStill still;  // looked at once a frame
  float stillFor = 0;   // seconds it has stood still without a break, spinning aside
};

}  // namespace zudav
