#include "Scripts/Characters/BullyScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/SightRay.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

namespace {
// 0 or 1 with equal chance, or 0, 1, 2 with 1/4, 1/2, 1/4: a float draw rounded halves to even.
int DrawIndex(int last) { return math::RoundToInt(Random::Range(0.0f, static_cast<float>(last))); }
}  // namespace

void BullyScript::Start() {
  audioDevice = GetComponent<AudioSource>();
  waitTime = Random::Range(60.0f, 120.0f);
}

void BullyScript::Activate() {
  const Vector3 playerAt = player->transform().position();
  Vector3 farthest{0};
  float farthestDistance = -1;
  for (int tries = 0; tries < kPlacementTries; ++tries) {
    wanderer->GetNewTargetHallway();
    const Vector3 spot = wanderTarget->transform().position() + Vector3(0, 5, 0);
    const float distance = math::Distance(spot, playerAt);
    if (distance > farthestDistance) {
      farthest = spot;
      farthestDistance = distance;
    }
    if (distance >= 20) break;
  }
  transform().SetPosition(farthest);
  active = true;
}

void BullyScript::Reset() {
  transform().SetPosition(transform().position() - Vector3(0, 20, 0));
  waitTime = Random::Range(60.0f, 120.0f);
  active = false;
  spoken = false;
  activeTime = 0;
}

void BullyScript::Update() {
  if (waitTime > 0) waitTime -= Time::deltaTime;
  else if (!active) Activate();
  if (active) {
    activeTime += Time::deltaTime;
    if (activeTime >= 180 && math::Distance(transform().position(), player->transform().position()) >= 120) Reset();
  }
  if (guilt > 0) guilt -= Time::deltaTime;
}

void BullyScript::FixedUpdate() {
  const Vector3 here = transform().position();
  const Vector3 playerAt = player->transform().position();
  const auto hit = CastSightRay(here + Vector3(0, 4, 0), playerAt - here);
  if (hit && hit->object->CompareTag("Player") && math::Distance(here, playerAt) <= 30 && active) {
    if (!spoken) {
      audioDevice->PlayOneShot(aud_Taunts[DrawIndex(1)]);
      spoken = true;
    }
    guilt = 10;
  }
}

void BullyScript::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (gc->item[0] == 0 && gc->item[1] == 0 && gc->item[2] == 0) {
    audioDevice->PlayOneShot(aud_Denied);
    return;
  }
  int slot = DrawIndex(2);
  while (gc->item[slot] == 0) slot = DrawIndex(2);
  gc->LoseItem(slot);
  audioDevice->PlayOneShot(aud_Thanks[DrawIndex(1)]);
  Reset();
}

void BullyScript::OnTriggerStay(Collider& other) {
  if (other.gameObject().name == "Principal of the Thing" && guilt > 0) Reset();
}

ZUDAV_REGISTER(BullyScript) {
  Register<BullyScript>("BullyScript")
      .Field("player", &BullyScript::player)
      .Field("gc", &BullyScript::gc)
      .Field("wanderTarget", &BullyScript::wanderTarget)
      .Field("wanderer", &BullyScript::wanderer)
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
