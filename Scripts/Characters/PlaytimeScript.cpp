/*
 * Moves an agent between two modes, wandering to hallway targets and chasing a player in sight,
 * and freezes it while the player's jump-rope flag is set. Update runs the timers and samples
 * stillness each frame; FixedUpdate reads them and picks the mode. Wander and TargetPlayer each
 * set destination, speed and coolDown together, and FixedUpdate starts no new wander until
 * coolDown has run out.
 */
#include "Scripts/Characters/PlaytimeScript.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/SightRay.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {

// Its own parts are found as soon as it exists, so the jump-rope screen can speak through its voice
// even in the frame it is let loose.
void PlaytimeScript::Awake() {
  agent = OwnComponent<NavAgent>(*this, "PlaytimeScript", "NavAgent");
  audioDevice = OwnComponent<AudioSource>(*this, "PlaytimeScript", "AudioSource");
}

void PlaytimeScript::Start() { Wander(); }

void PlaytimeScript::Wander() {
  // The draw moves the target object, so it has to come before the position is read.
  wanderer->GetNewTargetHallway();
  agent->SetDestination(wanderTarget->transform().position());
  agent->speed = walkSpeed;
  playerSpotted = false;
  // Rounds to 0 or 1, the two valid indices: 0.3 gives 0, 0.7 gives 1.
  audVal = math::RoundToInt(Random::Range(0.0f, 1.0f));
  if (!audioDevice->isPlaying()) audioDevice->PlayOneShot(aud_Random[audVal]);
  // Gives the agent a second to get moving before its low speed can count as having stopped.
  coolDown = 1;
}

// Runs at each physics step with the player in sight, so the destination follows them. Once sight
// is lost, the chase holds the last seen position for the 0.2 s left. playerSpotted limits the
// call to one per chase, until Wander clears it.
void PlaytimeScript::TargetPlayer() {
  animator->SetBool("disappointed", false);
  agent->SetDestination(player->transform().position());
  agent->speed = runSpeed;
  coolDown = 0.2f;
  if (!playerSpotted) {
    playerSpotted = true;
    audioDevice->PlayOneShot(aud_LetsPlay);
  }
}

void PlaytimeScript::Update() {
  if (coolDown > 0) coolDown -= Time::deltaTime;
  standingStill = still.Check(transform().position());
  // Zero still counts down, so the timer ends just below it, and the next frame clears the
  // animation flag.
  if (playCool >= 0) {
    playCool -= Time::deltaTime;
  } else if (animator->GetBool("disappointed")) {
    playCool = 0;
    animator->SetBool("disappointed", false);
  }
}

void PlaytimeScript::FixedUpdate() {
  if (ps->jumpRope) {
    // It steps back from the player it plays with and stands there while the game lasts.
    if (!jumpRopeStarted) agent->Warp(transform().position() - transform().forward() * 10.0f);
    // Latched so that the step back happens once per game; the first step after the game releases
    // it.
    jumpRopeStarted = true;
    // Stays 0 after the game until Wander or TargetPlayer sets a speed again.
    agent->speed = 0;
    // Renewed at each step, so the full 15 s start when the game ends.
    playCool = 15;
    return;
  }
  const Vector3 here = transform().position();
  const Vector3 playerAt = player->transform().position();
  // Only within reach and off its cool-down is a look worth its ray.
  if (playCool <= 0 && math::Distance(here, playerAt) <= 80 && SeesPlayer(here, playerAt - here)) {
    playerSeen = true;
    TargetPlayer();
  } else if (playerSeen && coolDown <= 0) {
    playerSeen = false;
    Wander();
  } else if ((glm::length(agent->velocity()) <= 1 || standingStill) && coolDown <= 0) {
    Wander();  // nearly still, or twitching on the spot
  }
  jumpRopeStarted = false;
}

void PlaytimeScript::Disappoint() {
  // Set before the voice test, so the animation changes even without an audio source.
  animator->SetBool("disappointed", true);
  if (!audioDevice) return;
  audioDevice->Stop();
  audioDevice->PlayOneShot(aud_Sad);
}

ZUDAV_REGISTER(PlaytimeScript) {
  Register<PlaytimeScript>("PlaytimeScript")
      .Field("playerSeen", &PlaytimeScript::playerSeen)
      .Field("audVal", &PlaytimeScript::audVal)
      .Field("animator", &PlaytimeScript::animator).Required()
      .Field("player", &PlaytimeScript::player).Required()
      .Field("ps", &PlaytimeScript::ps).Required()
      .Field("wanderTarget", &PlaytimeScript::wanderTarget).Required()
      .Field("wanderer", &PlaytimeScript::wanderer).Required()
      .Field("walkSpeed", &PlaytimeScript::walkSpeed)
      .Field("runSpeed", &PlaytimeScript::runSpeed)
      .Field("coolDown", &PlaytimeScript::coolDown)
      .Field("playCool", &PlaytimeScript::playCool)
      .Field("playerSpotted", &PlaytimeScript::playerSpotted)
      .Field("jumpRopeStarted", &PlaytimeScript::jumpRopeStarted)
      .Field("aud_Random", &PlaytimeScript::aud_Random)
      .Field("aud_Oops", &PlaytimeScript::aud_Oops)
      .Field("aud_LetsPlay", &PlaytimeScript::aud_LetsPlay)
      .Field("aud_Congrats", &PlaytimeScript::aud_Congrats)
      .Field("aud_ReadyGo", &PlaytimeScript::aud_ReadyGo)
      .Field("aud_Sad", &PlaytimeScript::aud_Sad)
      .Operation("Disappoint", &PlaytimeScript::Disappoint);
}

}  // namespace zudav
