#pragma once
// The teacher: after its waiting time it hunts the player in short move pulses, heading for the
// loudest noise it last heard, for the player whenever it sees them, or for a wander target.
#include <memory>
#include <optional>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Navigation/StandingStill.h"

namespace zudav {

class AILocationSelectorScript;
class AudioClip;
class AudioSource;
class NavAgent;
class SceneObject;

class VelkoScript : public Component {
 public:
  float speed = 0;       // navigation speed during a move pulse
  float timeToMove = 0;  // until the next move pulse
  float velkoWait = 0;   // interval between move pulses
  bool antiHearing = false;
  float antiHearingTime = 0;
  Ref<SceneObject> player;
  Ref<SceneObject> wanderTarget;
  Ref<AILocationSelectorScript> wanderer;
  std::shared_ptr<AudioClip> slap;
  float coolDown = 0;  // a stopped teacher picks a new wander target only once this is below 0
  bool canChase = false;
  Ref<AudioSource> music;
  float waitTime = 0;
  bool endless = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // A noise at `soundLocation`; followed unless deafened or a louder one is being followed.
  void Hear(Vector3 soundLocation, float priority);
  void ActivateAntiHearing(float t);
  void GetAngry(float value);
  void GetTempAngry(float value);
  void Wander();
  void TargetPlayer();

 private:
  Routine WaitToChase();
  void MovePulse();

  float moveFrames = 0;
  float currentPriority = 0;
  Ref<AudioSource> velkoAudio;
  StandingStill previous;  // where it stood at the move pulses
  Ref<NavAgent> agent;
  struct Noise {
    Vector3 location;
    float priority;
  };
  std::optional<Noise> heardBeforeStart;  // followed once the start has chosen its first target
  bool started = false;
};

}  // namespace zudav
