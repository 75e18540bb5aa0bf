/*
 * Runs timed outings: Update counts the wait down and picks the first target, FixedUpdate picks
 * the next one when the agent has stopped, and GoHome ends the outing and starts the next wait.
 * The two loops share coolDown, wanders and active, so a new way to begin or end an outing has to
 * set these together. Start stores the position that GoHome later drives back to.
 */
#include "Scripts/Characters/SweepScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/OwnComponent.h"

namespace zudav {

namespace {
float NextWait() { return Random::Range(120.0f, 180.0f); }
}  // namespace

// Taken before the start: contacts reach a component that is switched off and never started.
void SweepScript::Awake() {
  agent = OwnComponent<NavAgent>(*this, "SweepScript", "NavAgent");
  audioDevice = OwnComponent<AudioSource>(*this, "SweepScript", "AudioSource");
}

void SweepScript::Start() {
  origin = transform().position();
  waitTime = NextWait();
}

void SweepScript::Update() {
  if (coolDown > 0) coolDown -= Time::deltaTime;
  stillFor = still.Check(transform().position()) ? stillFor + Time::deltaTime : 0;
  if (waitTime > 0) {
    waitTime -= Time::deltaTime;
  } else if (!active) {
    active = true;
    wanders = 0;
    Wander();
    audioDevice->PlayOneShot(aud_Intro);
  }
}

void SweepScript::FixedUpdate() {
  const bool stopped = glm::length(agent->velocity()) <= 0.1f || stillFor >= kStuckSeconds;
  // Update's first target leaves wanders at 1 and later stops raise it to 5. The fifth target is
  // replaced by home at the next fixed step, so four are driven to.
  if (coolDown <= 0 && stopped && wanders < 5 && active) Wander();
  else if (wanders >= 5) GoHome();
}

void SweepScript::OnTriggerEnter(Collider& other) {
  if (audioDevice && (other.CompareTag("NPC") || other.CompareTag("Player"))) audioDevice->PlayOneShot(aud_Sweep);
}

// GoHome clears active at once, so on the drive home only the agent's remaining path keeps this
// true.
bool SweepScript::Sweeping() const { return active || (agent && agent->hasPath()); }

bool SweepScript::Pushes(const SceneObject& sweeper) {
  // An object without this component counts as pushing.
  const SweepScript* sweep = sweeper.GetComponent<SweepScript>();
  return !sweep || sweep->Sweeping();
}

void SweepScript::Wander() {
  wanderer->GetNewTargetHallway();
  agent->SetDestination(wanderTarget->transform().position());
  // An agent that was just given a target can still be nearly motionless; this second keeps
  // FixedUpdate from taking that for an arrival and choosing again.
  coolDown = 1;
  wanders += 1;
}

// The next wait starts now, while it drives home, not once it is there.
void SweepScript::GoHome() {
  agent->SetDestination(origin);
  waitTime = NextWait();
  wanders = 0;
  active = false;
}

ZUDAV_REGISTER(SweepScript) {
  Register<SweepScript>("SweepScript")
      .Field("wanderTarget", &SweepScript::wanderTarget).Required()
      .Field("wanderer", &SweepScript::wanderer).Required()
      .Field("coolDown", &SweepScript::coolDown)
      .Field("waitTime", &SweepScript::waitTime)
      .Field("wanders", &SweepScript::wanders)
      .Field("active", &SweepScript::active)
      .Field("aud_Sweep", &SweepScript::aud_Sweep)
      .Field("aud_Intro", &SweepScript::aud_Intro);
}

}  // namespace zudav
