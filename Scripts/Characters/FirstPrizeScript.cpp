#include "Scripts/Characters/FirstPrizeScript.h"

#include <cmath>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/SightRay.h"

namespace zudav {

namespace {
// Degrees about the vertical axis: 0 along +z, 90 along +x.
float Heading(const Vector3& d) { return glm::degrees(std::atan2(d.x, d.z)); }
}  // namespace

// Taken before the start: contacts reach a component that is switched off and never started.
void FirstPrizeScript::Awake() { agent = OwnComponent<NavAgent>(*this, "FirstPrizeScript", "NavAgent"); }

void FirstPrizeScript::Start() {
  coolDown = 1;
  Wander();
}

void FirstPrizeScript::Wander() {
  wanderer->GetNewTargetHallway();
  agent->SetDestination(wanderTarget->transform().position());
  hugAnnounced = false;
  // One chance in eighteen of an idle line.
  if (math::RoundToInt(Random::Range(0.0f, 9.0f)) == 0 && !audioDevice->isPlaying() && coolDown <= 0) Say(aud_Random);
  coolDown = 1;
}

void FirstPrizeScript::TargetPlayer() {
  agent->SetDestination(player->transform().position());
  coolDown = 0.5f;
}

void FirstPrizeScript::Say(const Lines& lines) {
  audioDevice->PlayOneShot(lines[math::RoundToInt(Random::Range(0.0f, 1.0f))]);
}

// Near its destination, or stopped where its path ended short of one it cannot reach (a locked
// door in the way): waiting there for the way to open would freeze it for good.
bool FirstPrizeScript::AtJourneysEnd() const {
  return math::Distance(transform().position(), agent->destination()) < 5 || !agent->hasPath();
}

void FirstPrizeScript::GoCrazy() { crazyTime = 15; }

void FirstPrizeScript::Update() {
  if (coolDown > 0) coolDown -= Time::deltaTime;
  if (autoBrakeCool > 0) autoBrakeCool -= Time::deltaTime;
  else agent->autoBraking = true;

  const Vector3 position = transform().position();
  const Vector3 corner = agent->steeringTarget();
  const float diff = std::fmod(Heading(corner - position) - transform().eulerAngles().y, 360.0f);
  angleDiff = diff < 0 ? diff + 360 : diff;
  if (angleDiff > 180) angleDiff -= 360;

  stillFor = still.Check(position) && crazyTime <= 0 ? stillFor + Time::deltaTime : 0;
  if (crazyTime <= 0) {
    if (std::abs(angleDiff) < 5) {
      const Vector3 level(corner.x, position.y, corner.z);
      if (level != position) transform().LookAt(level);
      agent->speed = currentSpeed;
    } else {
      transform().Rotate({0, turnSpeed * Time::deltaTime * (angleDiff >= 0 ? 1.0f : -1.0f), 0});
      agent->speed = 0;
    }
  } else {
    agent->speed = 0;
    transform().Rotate({0, 180 * Time::deltaTime, 0});
    crazyTime -= Time::deltaTime;
  }
  motorAudio->pitch = (glm::length(agent->velocity()) + 1) * Time::timeScale;
}

void FirstPrizeScript::FixedUpdate() {
  const Vector3 towardsPlayer = player->transform().position() - transform().position();
  if (SeesPlayer(transform().position(), towardsPlayer)) {
    if (!playerSeen && !audioDevice->isPlaying()) Say(aud_Found);
    playerSeen = true;
    TargetPlayer();
    currentSpeed = runSpeed;
    return;
  }
  currentSpeed = normSpeed;
  if (playerSeen && coolDown <= 0) {
    if (!audioDevice->isPlaying()) Say(aud_Lost);
    playerSeen = false;
    Wander();
  } else if (coolDown <= 0 && ((glm::length(agent->velocity()) <= 1 && AtJourneysEnd()) || stillFor > StuckAfter())) {
    Wander();  // at its journey's end, or stuck on the spot short of it
  }
}

// It stands still while it turns, for half a turn at the most, and twitching on the spot it may
// turn and drive by turns; standing longer than that, and a second, it is stuck.
float FirstPrizeScript::StuckAfter() const { return (turnSpeed > 0 ? 180 / turnSpeed : 0) + 1; }

// Braking would stop it short of its destination, which is the player: without, it drives on
// into them. Every frame switches braking back on once `autoBrakeCool` has run out, so the contact
// holds that off while it lasts and for a second after. Its volume reaches as far as it carries
// the player ahead of it, further than through a wall, so a contact counts only with no wall
// between.
void FirstPrizeScript::OnTriggerEnter(Collider& other) {
  if (!agent || !other.CompareTag("Player") || !NothingSolidBetween(gameObject(), other.gameObject())) return;
  if (!hugAnnounced && !audioDevice->isPlaying()) {
    Say(aud_Hug);
    hugAnnounced = true;
  }
  HoldBrakingOff();
}

void FirstPrizeScript::OnTriggerStay(Collider& other) {
  if (agent && other.CompareTag("Player") && NothingSolidBetween(gameObject(), other.gameObject())) HoldBrakingOff();
}

void FirstPrizeScript::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Player")) autoBrakeCool = 1;
}

void FirstPrizeScript::HoldBrakingOff() {
  agent->autoBraking = false;
  autoBrakeCool = 1;
}

ZUDAV_REGISTER(FirstPrizeScript) {
  Register<FirstPrizeScript>("FirstPrizeScript")
      .Field("turnSpeed", &FirstPrizeScript::turnSpeed)
      .Field("angleDiff", &FirstPrizeScript::angleDiff)
      .Field("normSpeed", &FirstPrizeScript::normSpeed)
      .Field("runSpeed", &FirstPrizeScript::runSpeed)
      .Field("currentSpeed", &FirstPrizeScript::currentSpeed)
      .Field("autoBrakeCool", &FirstPrizeScript::autoBrakeCool)
      .Field("crazyTime", &FirstPrizeScript::crazyTime)
      .Field("coolDown", &FirstPrizeScript::coolDown)
      .Field("playerSeen", &FirstPrizeScript::playerSeen)
      .Field("hugAnnounced", &FirstPrizeScript::hugAnnounced)
      .Field("wanderer", &FirstPrizeScript::wanderer).Required()
      .Field("player", &FirstPrizeScript::player).Required()
      .Field("wanderTarget", &FirstPrizeScript::wanderTarget).Required()
      .Field("aud_Found", &FirstPrizeScript::aud_Found)
      .Field("aud_Lost", &FirstPrizeScript::aud_Lost)
      .Field("aud_Hug", &FirstPrizeScript::aud_Hug)
      .Field("aud_Random", &FirstPrizeScript::aud_Random)
      .Field("audioDevice", &FirstPrizeScript::audioDevice).Required()
      .Field("motorAudio", &FirstPrizeScript::motorAudio).Required()
      .Operation("GoCrazy", &FirstPrizeScript::GoCrazy);
}

}  // namespace zudav
