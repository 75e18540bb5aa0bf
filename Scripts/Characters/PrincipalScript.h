#pragma once
// The principal: wanders the school, and when it sees a guilty player for half a second it scolds,
// chases and gives detention in the office, whose door it locks for longer each time. It also goes
// after a bully it sees blocking the player.
#include <array>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Navigation/StandingStill.h"

namespace zudav {

class AILocationSelectorScript;
class AudioClip;
class AudioQueueScript;
class AudioSource;
class BullyScript;
class DoorScript;
class NavAgent;
class PlayerScript;
class SceneObject;
class VelkoScript;

class PrincipalScript : public Component {
 public:
  bool seesRuleBreak = false;
  Ref<SceneObject> player;
  Ref<SceneObject> bully;
  bool bullySeen = false;
  Ref<PlayerScript> playerScript;
  Ref<BullyScript> bullyScript;
  Ref<VelkoScript> velkoScript;
  Ref<SceneObject> wanderTarget;
  Ref<AILocationSelectorScript> wanderer;
  Ref<DoorScript> officeDoor;
  Ref<SceneObject> principalDetentionPoint;
  Ref<SceneObject> playerDetentionPoint;  // its horizontal position only
  float coolDown = 0;
  float timeSeenRuleBreak = 0;
  bool angry = false;
  bool inOffice = false;
  std::array<std::shared_ptr<AudioClip>, 5> audTimes{};  // spoken lengths of the lock times
  std::array<std::shared_ptr<AudioClip>, 3> audScolds{};
  std::shared_ptr<AudioClip> audDetention;
  std::shared_ptr<AudioClip> audNoDrinking;
  std::shared_ptr<AudioClip> audNoBullying;
  std::shared_ptr<AudioClip> audNoFaculty;
  std::shared_ptr<AudioClip> audNoRunning;
  std::shared_ptr<AudioClip> audNoEscaping;
  std::shared_ptr<AudioClip> aud_Whistle;
  std::shared_ptr<AudioClip> aud_Delay;
  Ref<AudioSource> quietAudioDevice;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void TargetPlayer();
  void Wander();
  void CorrectPlayer();
  void TargetBully();
  void GiveDetention();

  // Seconds the office stays locked for the first, second … detention; the fifth and later get the last.
  static constexpr std::array<int, 5> lockTime = {15, 30, 45, 60, 99};
  int detentions = 0;
  Ref<NavAgent> agent;
  StandingStill still;  // looked at once a frame, so a walk is never mistaken for a stop between two steps
  bool standingStill = false;
  Ref<AudioQueueScript> audioQueue;
};

}  // namespace zudav
