/*
 * Runs a figure that moves between the destinations it is given until the player has looked at it
 * long enough, then chases the player. The physics step decides whether it is being looked at, and
 * the frame update turns that into rising or falling anger and, at the threshold, into a lasting
 * charge. From then on given destinations are refused, and contact with the player ends the charge
 * by moving both the player and another agent and switching the object off.
 */
#include "Scripts/Characters/CraftersScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/SightRay.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

namespace {
constexpr int kNotebooksToAnger = 14;
constexpr float kPlayerTeleportHeight = 4;
}  // namespace

// Taken before the start: the trigger volume may call before Crafters has started, and contacts
// reach a component that is switched off and never started.
void CraftersScript::Awake() {
  agent = OwnComponent<NavAgent>(*this, "CraftersScript", "NavAgent");
  audioDevice = OwnComponent<AudioSource>(*this, "CraftersScript", "AudioSource");
}

void CraftersScript::Start() { sprite->SetActive(false); }

void CraftersScript::GiveLocation(Vector3 location, bool flee) {
  // The trigger volume can call while the agent is missing or switched off, and once angry the
  // destination belongs to the chase, so the request is dropped.
  if (angry || !agent || !agent->isActiveAndEnabled()) return;
  agent->SetDestination(location);
  if (flee) forceShowTime = 3;
}

void CraftersScript::Update() {
  if (forceShowTime > 0) forceShowTime -= Time::deltaTime;
  if (gettingAngry) {
    anger += Time::deltaTime;
    // Looks add up across breaks: 0.6 s of looking and then 0.4 s away leave 0.2, so 0.8 s more is
    // needed. The test on `angry` makes the intro play once.
    if (anger >= 1 && !angry) {
      angry = true;
      audioDevice->PlayOneShot(aud_Intro);
      spriteImage->sprite = angrySprite;
    }
  } else if (anger > 0) {
    anger -= Time::deltaTime;
  }

  const Vector3 position = transform().position();
  if (!angry) {
    // Shown near where it was sent while the player is far off, or while it flees.
    const bool atRest = math::Distance(position, agent->destination()) <= 20 &&
                        math::Distance(position, player->transform().position()) >= 60;
    sprite->SetActive(atRest || forceShowTime > 0);
    return;
  }
  // No upper limit is set here: two seconds of chase add 120 to the speed.
  agent->speed += 60 * Time::deltaTime;
  agent->SetDestination(player->transform().position());
  // Waits for the intro, and then for each loop clip, to finish before starting the next.
  if (!audioDevice->isPlaying()) audioDevice->PlayOneShot(aud_Loop);
}

void CraftersScript::FixedUpdate() {
  if (gc->notebooks < kNotebooksToAnger) return;
  const Vector3 position = transform().position();
  const bool seen = SeesPlayer(position + Vector3(0, 2, 0), player->transform().position() - position);
  // A hidden figure, or one its renderer reports as not visible, cannot be angered even with a
  // clear line to the player.
  gettingAngry = seen && craftersRenderer->isVisible() && sprite->activeSelf();
}

void CraftersScript::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player") || !angry) return;
  // The controller is off for the instant of the move, so that nothing pushes the player back.
  cc->enabled = false;
  const Vector3 to = playerTeleportPoint->transform().position();
  player->transform().SetPosition({to.x, kPlayerTeleportHeight, to.z});
  velkoAgent->Warp(velkoTeleportPoint->transform().position());
  cc->enabled = true;
  // Comes last, since it ends the updates and with them the chase.
  gameObject().SetActive(false);
}

ZUDAV_REGISTER(CraftersScript) {
  Register<CraftersScript>("CraftersScript")
      .Field("angry", &CraftersScript::angry)
      .Field("gettingAngry", &CraftersScript::gettingAngry)
      .Field("anger", &CraftersScript::anger)
      .Field("player", &CraftersScript::player).Required()
      .Field("cc", &CraftersScript::cc).Required()
      .Field("velkoTeleportPoint", &CraftersScript::velkoTeleportPoint).Required()
      .Field("playerTeleportPoint", &CraftersScript::playerTeleportPoint).Required()
      .Field("velkoAgent", &CraftersScript::velkoAgent).Required()
      .Field("sprite", &CraftersScript::sprite).Required()
      .Field("gc", &CraftersScript::gc).Required()
      .Field("craftersRenderer", &CraftersScript::craftersRenderer).Required()
      .Field("spriteImage", &CraftersScript::spriteImage).Required()
      .Field("angrySprite", &CraftersScript::angrySprite)
      .Field("aud_Intro", &CraftersScript::aud_Intro)
      .Field("aud_Loop", &CraftersScript::aud_Loop);
}

}  // namespace zudav
