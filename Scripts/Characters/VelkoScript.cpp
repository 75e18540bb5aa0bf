/*
 * Steers the teacher by overwriting one agent destination from three sources: noises through Hear,
 * sight through TargetPlayer, and Wander when it has come to rest. Movement is separate: Update
 * fires pulses that load moveFrames, and FixedUpdate spends them, giving the agent its speed only
 * while some are left. Until WaitToChase sets canChase no pulse fires, so destinations may change
 * while the speed stays 0.
 */
#include "Scripts/Characters/VelkoScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/SightRay.h"

namespace zudav {

void VelkoScript::Start() {
  StartRoutine(WaitToChase());
  velkoAudio = GetComponent<AudioSource>();
  // Needed before Wander below, which sets a destination on the agent.
  agent = GetComponent<NavAgent>();
  // Start sets both timers itself, replacing whatever the registered fields held.
  velkoWait = 0.025f;
  timeToMove = 1;
  Wander();
  started = true;
  if (heardBeforeStart) Hear(heardBeforeStart->location, heardBeforeStart->priority);
  heardBeforeStart.reset();
}

Routine VelkoScript::WaitToChase() {
  co_await WaitSeconds{waitTime};
  canChase = true;
  music->Play();
}

void VelkoScript::Update() {
  if (timeToMove > 0) timeToMove -= Time::deltaTime;
  else MovePulse();
  if (coolDown > 0) coolDown -= Time::deltaTime;
  if (antiHearingTime > 0) antiHearingTime -= Time::deltaTime;
  else antiHearing = false;
}

// While the chase is off this returns without resetting timeToMove, so Update tries again every
// frame and the first pulse comes as soon as canChase is set. Check stands first in its condition
// so that it runs at every pulse, even during the cool-down.
void VelkoScript::MovePulse() {
  if (!canChase) return;
  // Standing still, a second after choosing: it has arrived; move on.
  if (previous.Check(transform().position()) && coolDown < 0) Wander();
  // Counted in fixed steps, not seconds; a pulse that comes before the ten are used up refills
  // them to ten rather than adding to them.
  moveFrames = 10;
  timeToMove = velkoWait;
  velkoAudio->PlayOneShot(slap);
}

void VelkoScript::FixedUpdate() {
  if (moveFrames > 0) {
    moveFrames -= 1;
    agent->speed = speed;
  } else {
    agent->speed = 0;
  }
  // Only the start of the ray is raised, so it runs parallel to the line between the two
  // positions, 2 units above it.
  const Vector3 eye = transform().position() + Vector3(0, 2, 0);
  const Vector3 towardsPlayer = player->transform().position() - transform().position();
  const auto hit = CastSightRay(eye, towardsPlayer);
  if (hit && hit->object->CompareTag("Player")) TargetPlayer();
}

// A noise can come before the start, in the very frame the chase switches the teacher on: the
// agent is then taken here, and the noise is followed again once the start has chosen its first
// wander target, rather than lost to it.
void VelkoScript::Hear(Vector3 soundLocation, float priority) {
  if (!started) {
    if (!agent) agent = GetComponent<NavAgent>();
    if (!heardBeforeStart || priority >= heardBeforeStart->priority) heardBeforeStart = Noise{soundLocation, priority};
  }
  // An equal priority wins, so the newest of two equal noises is followed: after one of 8, a 5 is
  // ignored and another 8 redirects. The priority holds until Wander or TargetPlayer resets it to
  // 0.
  if (!antiHearing && priority >= currentPriority) {
    agent->SetDestination(soundLocation);
    currentPriority = priority;
  }
}

// Wander drops the noise being followed along with its priority. A second call replaces the time
// left instead of extending it.
void VelkoScript::ActivateAntiHearing(float t) {
  Wander();
  antiHearing = true;
  antiHearingTime = t;
}

// The teacher keeps no anger; its pace is `speed` alone.
void VelkoScript::GetAngry(float) {}
void VelkoScript::GetTempAngry(float) {}

void VelkoScript::Wander() {
  wanderer->GetNewTarget();
  agent->SetDestination(wanderTarget->transform().position());
  coolDown = 1;
  currentPriority = 0;
}

void VelkoScript::TargetPlayer() {
  agent->SetDestination(player->transform().position());
  coolDown = 1;
  currentPriority = 0;
}

ZUDAV_REGISTER(VelkoScript) {
  Register<VelkoScript>("VelkoScript")
      .Field("speed", &VelkoScript::speed)
      .Field("timeToMove", &VelkoScript::timeToMove)
      .Field("velkoWait", &VelkoScript::velkoWait)
      .Field("antiHearing", &VelkoScript::antiHearing)
      .Field("antiHearingTime", &VelkoScript::antiHearingTime)
      .Field("player", &VelkoScript::player).Required()
      .Field("wanderTarget", &VelkoScript::wanderTarget).Required()
      .Field("wanderer", &VelkoScript::wanderer).Required()
      .Field("slap", &VelkoScript::slap)
      .Field("coolDown", &VelkoScript::coolDown)
      .Field("canChase", &VelkoScript::canChase)
      .Field("music", &VelkoScript::music).Required()
      .Field("waitTime", &VelkoScript::waitTime)
      .Field("endless", &VelkoScript::endless)
      .Operation("ActivateAntiHearing", &VelkoScript::ActivateAntiHearing)
      .Operation("GetAngry", &VelkoScript::GetAngry)
      .Operation("GetTempAngry", &VelkoScript::GetTempAngry)
      .Operation("Wander", &VelkoScript::Wander)
      .Operation("TargetPlayer", &VelkoScript::TargetPlayer);
}

}  // namespace zudav
