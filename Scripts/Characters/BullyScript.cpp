/*
 * Runs a cycle of waiting, standing in a hallway and leaving. Update counts the wait down and
 * calls Activate, which picks the spot; FixedUpdate watches for the player, taunts and keeps the
 * guilt fresh. The stay ends in Reset, which starts the next wait: after taking an item, after a
 * long stay with the player far off, or when the principal touches it while guilt remains.
 */
#include "Scripts/Characters/BullyScript.h"

#include <algorithm>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/SightRay.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

namespace {
// 0 or 1 with equal chance, or 0, 1, 2 with 1/4, 1/2, 1/4: a float draw rounded halves to even.
int DrawIndex(int last) { return math::RoundToInt(Random::Range(0.0f, static_cast<float>(last))); }
}  // namespace

// Its voice is taken at once, since the player can walk into it before it starts.
void BullyScript::Awake() { audioDevice = OwnComponent<AudioSource>(*this, "BullyScript", "AudioSource"); }

// This replaces a waitTime set before the start, so the first wait is as random as the later ones.
void BullyScript::Start() {
  waitTime = Random::Range(60.0f, 120.0f);
}

// Hallway places are drawn until one lies at least 20 units from the player. The limit on tries
// keeps a run of near draws from holding up the frame, and the farthest hallway is then taken
// instead.
void BullyScript::Activate() {
  const Vector3 playerAt = player->transform().position();
  bool placed = false;
  for (int tries = 0; tries < kPlacementTries && !placed; ++tries) {
    // This moves the wander target, so it must run before the position is read.
    wanderer->GetNewTargetHallway();
    transform().SetPosition(wanderTarget->transform().position() + Vector3(0, 5, 0));
    placed = math::Distance(transform().position(), playerAt) >= 20;
  }
  if (!placed) transform().SetPosition(FarthestHallway());
  active = true;
}

Vector3 BullyScript::FarthestHallway() const {
  const Vector3 playerAt = player->transform().position();
  Vector3 farthest = transform().position();
  // Starting below zero lets the first location win even at distance 0. If no location exists, the
  // current position is returned.
  float farthestDistance = -1;
  const int count = std::min(AILocationSelectorScript::kHallwayLocations, static_cast<int>(wanderer->newLocation.size()));
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject>& location = wanderer->newLocation[i];
    if (!location) continue;
    const Vector3 spot = location->transform().position() + Vector3(0, 5, 0);
    if (const float distance = math::Distance(spot, playerAt); distance > farthestDistance) {
      farthest = spot;
      farthestDistance = distance;
    }
  }
  return farthest;
}

void BullyScript::Reset() {
  // Activate stands it 5 units above a location, so this leaves it 15 below. Activate sets a whole
  // new position, so the drop needs no undoing.
  transform().SetPosition(transform().position() - Vector3(0, 20, 0));
  waitTime = Random::Range(60.0f, 120.0f);
  active = false;
  spoken = false;
  activeTime = 0;
}

void BullyScript::Update() {
  // The frame in which the wait runs out only brings it to zero or below; Activate follows in the
  // next one.
  if (waitTime > 0) waitTime -= Time::deltaTime;
  else if (!active) Activate();
  if (active) {
    activeTime += Time::deltaTime;
    // Both conditions must hold, so a player within 120 units keeps it standing however long it
    // has been there.
    if (activeTime >= 180 && math::Distance(transform().position(), player->transform().position()) >= 120) Reset();
  }
  if (guilt > 0) guilt -= Time::deltaTime;
}

void BullyScript::FixedUpdate() {
  if (!active) return;  // below the floor it sees nothing worth a look
  const Vector3 here = transform().position();
  const Vector3 playerAt = player->transform().position();
  if (SeesPlayer(here + Vector3(0, 4, 0), playerAt - here) && math::Distance(here, playerAt) <= 30) {
    // The taunt plays once per stay, while guilt returns to 10 at each step with the player in
    // view, so it runs down only after the player leaves sight or range.
    if (!spoken) {
      audioDevice->PlayOneShot(aud_Taunts[DrawIndex(1)]);
      spoken = true;
    }
    guilt = 10;
  }
}

void BullyScript::OnTriggerEnter(Collider& other) {
  // Without a voice the touch does nothing at all, and no item is taken.
  if (!other.CompareTag("Player") || !audioDevice) return;
  // This must come before the draw below, which would never end with all three slots empty.
  if (gc->item[0] == 0 && gc->item[1] == 0 && gc->item[2] == 0) {
    audioDevice->PlayOneShot(aud_Denied);
    return;
  }
  // Empty slots are redrawn, so the chances shift to the filled ones: with only slots 0 and 1
  // filled, their 1/4 and 1/2 become 1/3 and 2/3.
  int slot = DrawIndex(2);
  while (gc->item[slot] == 0) slot = DrawIndex(2);
  gc->LoseItem(slot);
  audioDevice->PlayOneShot(aud_Thanks[DrawIndex(1)]);
  Reset();
}

void BullyScript::OnTriggerStay(Collider& other) {
  // Since guilt fades within 10 seconds of the last sight of the player, the principal's touch
  // sends it away only during that time.
  if (other.gameObject().name == "Principal of the Thing" && guilt > 0) Reset();
}

ZUDAV_REGISTER(BullyScript) {
  Register<BullyScript>("BullyScript")
      .Field("player", &BullyScript::player).Required()
      .Field("gc", &BullyScript::gc).Required()
      .Field("wanderTarget", &BullyScript::wanderTarget).Required()
      .Field("wanderer", &BullyScript::wanderer).Required()
      .Field("waitTime", &BullyScript::waitTime)
      .Field("activeTime", &BullyScript::activeTime)
      .Field("guilt", &BullyScript::guilt)
      .Field("active", &BullyScript::active)
      .Field("spoken", &BullyScript::spoken)
      .Field("aud_Taunts", &BullyScript::aud_Taunts)
      .Field("aud_Thanks", &BullyScript::aud_Thanks)
      .Field("aud_Denied", &BullyScript::aud_Denied);
}

}  // namespace zudav
