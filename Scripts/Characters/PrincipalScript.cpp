#include "Scripts/Characters/PrincipalScript.h"

#include <algorithm>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/BullyScript.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/SightRay.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/LearningGame/AudioQueueScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/World/DoorScript.h"

namespace zudav {

// Its parts are taken at once, since a contact can reach it before it starts.
void PrincipalScript::Awake() {
  agent = OwnComponent<NavAgent>(*this, "PrincipalScript", "NavAgent");
  audioQueue = OwnComponent<AudioQueueScript>(*this, "PrincipalScript", "AudioQueueScript");
}

void PrincipalScript::Update() {
  if (seesRuleBreak) {
    timeSeenRuleBreak += Time::deltaTime;
    if (timeSeenRuleBreak >= 0.5f && !angry) {
      seesRuleBreak = false;
      angry = true;
      timeSeenRuleBreak = 0;
      TargetPlayer();
      CorrectPlayer();
    }
  } else {
    timeSeenRuleBreak = 0;
  }
  if (coolDown > 0) coolDown -= Time::deltaTime;
  standingStill = still.Check(transform().position());
}

void PrincipalScript::FixedUpdate() {
  if (angry) {
    TargetPlayer();
    return;
  }
  // A look is taken only when what it could see would matter.
  const Vector3 here = transform().position();
  if (playerScript->guilt > 0 && !inOffice && SeesPlayer(here, player->transform().position() - here)) {
    seesRuleBreak = true;
  } else {
    seesRuleBreak = false;
    // Nearly still, or twitching on the spot where its path cannot take it on: it moves on.
    if ((glm::length(agent->velocity()) <= 1 || standingStill) && coolDown <= 0) Wander();
  }
  if (bullyScript->guilt > 0 && !inOffice) {
    const auto hit = CastSightRay(here, bully->transform().position() - here, QueryTriggers::Collide);
    if (hit && hit->object->name == "Its a Bully") TargetBully();
  }
}

// Angry, it chases even in the seconds it waits after a detention: it waits outside the office,
// where it can see a player escape, and stopped it would stand there angry for good.
void PrincipalScript::TargetPlayer() {
  agent->SetDestination(player->transform().position());
  agent->isStopped = false;
  coolDown = 1;
}

void PrincipalScript::Wander() {
  playerScript->principalBugFixer = 1;
  wanderer->GetNewTarget();
  agent->SetDestination(wanderTarget->transform().position());
  agent->isStopped = false;
  coolDown = 1;
  if (Random::Range(0.0f, 10.0f) <= 1) quietAudioDevice->PlayOneShot(aud_Whistle);
}

void PrincipalScript::CorrectPlayer() {
  audioQueue->ClearAudioQueue();
  const std::string& type = playerScript->guiltType;
  if (type == "faculty") audioQueue->QueueAudio(audNoFaculty);
  else if (type == "running") audioQueue->QueueAudio(audNoRunning);
  else if (type == "drink") audioQueue->QueueAudio(audNoDrinking);
  else if (type == "escape") audioQueue->QueueAudio(audNoEscaping);
}

void PrincipalScript::TargetBully() {
  if (bullySeen) return;
  agent->SetDestination(bully->transform().position());
  audioQueue->QueueAudio(audNoBullying);
  bullySeen = true;
}

void PrincipalScript::OnTriggerStay(Collider& other) {
  if (other.gameObject().name == "Office Trigger") inOffice = true;
  if (other.CompareTag("Player") && angry && agent && audioQueue) GiveDetention();
}

// It waits outside the office door, which the lock closes on the player alone: whether it stands
// in the office is left to the office's volume, or it would notice nothing until it next passed
// through the office.
void PrincipalScript::GiveDetention() {
  playerScript->principalBugFixer = 0;
  agent->Warp(principalDetentionPoint->transform().position());
  agent->isStopped = true;
  const Vector3 seat = playerDetentionPoint->transform().position();
  player->transform().SetPosition({seat.x, 4, seat.z});
  audioQueue->QueueAudio(aud_Delay);
  audioQueue->QueueAudio(audTimes[detentions]);
  audioQueue->QueueAudio(audDetention);
  audioQueue->QueueAudio(audScolds[math::RoundToInt(Random::Range(0.0f, 2.0f))]);
  officeDoor->LockDoor(static_cast<float>(lockTime[detentions]));
  if (velkoScript->isActiveAndEnabled()) velkoScript->Hear(transform().position(), 8);
  coolDown = 5;
  angry = false;
  detentions = std::min(detentions + 1, 4);
}

void PrincipalScript::OnTriggerExit(Collider& other) {
  const std::string& name = other.gameObject().name;
  if (name == "Office Trigger") inOffice = false;
  if (name == "Its a Bully") bullySeen = false;
}

ZUDAV_REGISTER(PrincipalScript) {
  Register<PrincipalScript>("PrincipalScript")
      .Field("seesRuleBreak", &PrincipalScript::seesRuleBreak)
      .Field("player", &PrincipalScript::player).Required()
      .Field("bully", &PrincipalScript::bully).Required()
      .Field("bullySeen", &PrincipalScript::bullySeen)
      .Field("playerScript", &PrincipalScript::playerScript).Required()
      .Field("bullyScript", &PrincipalScript::bullyScript).Required()
      .Field("velkoScript", &PrincipalScript::velkoScript).Required()
      .Field("wanderTarget", &PrincipalScript::wanderTarget).Required()
      .Field("wanderer", &PrincipalScript::wanderer).Required()
      .Field("officeDoor", &PrincipalScript::officeDoor).Required()
      .Field("principalDetentionPoint", &PrincipalScript::principalDetentionPoint).Required()
      .Field("playerDetentionPoint", &PrincipalScript::playerDetentionPoint).Required()
      .Field("coolDown", &PrincipalScript::coolDown)
      .Field("timeSeenRuleBreak", &PrincipalScript::timeSeenRuleBreak)
      .Field("angry", &PrincipalScript::angry)
      .Field("inOffice", &PrincipalScript::inOffice)
      .Field("audTimes", &PrincipalScript::audTimes)
      .Field("audScolds", &PrincipalScript::audScolds)
      .Field("audDetention", &PrincipalScript::audDetention)
      .Field("audNoDrinking", &PrincipalScript::audNoDrinking)
      .Field("audNoBullying", &PrincipalScript::audNoBullying)
      .Field("audNoFaculty", &PrincipalScript::audNoFaculty)
      .Field("audNoRunning", &PrincipalScript::audNoRunning)
      .Field("audNoEscaping", &PrincipalScript::audNoEscaping)
      .Field("aud_Whistle", &PrincipalScript::aud_Whistle)
      .Field("aud_Delay", &PrincipalScript::aud_Delay)
      .Field("quietAudioDevice", &PrincipalScript::quietAudioDevice).Required();
}

}  // namespace zudav
