/*
 * Runs a door on two countdowns: Update ticks lockTime and openTime, unlocks or closes when they
 * run out, and then handles the player's click. Clicks and standing characters both end in
 * OpenDoor, which restarts openTime, so the door closes only once nobody has renewed it. While
 * silentOpens is above 0, opening and closing make no sound and the teacher hears nothing; only
 * clicks use it up.
 */
#include "Scripts/World/DoorScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/World/DoorClick.h"

namespace zudav {

void DoorScript::Start() { myAudio = GetComponent<AudioSource>(); }

void DoorScript::OpenDoor() {
  // A standing character calls this on every contact, so the sound is tied to the change from
  // closed to open.
  if (silentOpens <= 0 && !bDoorOpen) myAudio->PlayOneShot(doorOpen, 1);
  barrier->enabled = false;
  invisibleBarrier->enabled = false;
  bDoorOpen = true;
  ShowFaces(open, openOutside);
  openTime = 3;
}

void DoorScript::CloseDoor() {
  barrier->enabled = true;
  invisibleBarrier->enabled = true;
  bDoorOpen = false;
  ShowFaces(closed, closedOutside);
  if (silentOpens <= 0) myAudio->PlayOneShot(doorClose, 1);
}

// Locking leaves an open door open: Update still closes it when openTime runs out. A new call
// replaces the time left.
void DoorScript::LockDoor(float time) {
  bDoorLocked = true;
  lockTime = time;
  if (obstacle) obstacle->SetActive(true);
}

void DoorScript::UnlockDoor() {
  bDoorLocked = false;
  if (obstacle) obstacle->SetActive(false);
}

void DoorScript::SilenceDoor() { silentOpens = 4; }

void DoorScript::ShowFaces(const std::shared_ptr<Material>& insideFace, const std::shared_ptr<Material>& outsideFace) {
  inside->material = insideFace;
  outside->material = outsideFace;
}

bool DoorScript::PlayerInReach() const {
  return math::Distance(player->transform().position(), transform().position()) < openingDistance;
}

void DoorScript::Update() {
  // The unlocking waits for the Update after the one that brought lockTime to 0 or below.
  if (lockTime > 0) lockTime -= Time::deltaTime;
  else if (bDoorLocked) UnlockDoor();
  if (openTime > 0) openTime -= Time::deltaTime;
  if (bDoorOpen && openTime <= 0) CloseDoor();
  const auto click = PlayerClickHit();
  if (!click || click->collider != trigger.get() || !PlayerInReach()) return;
  if (bDoorLocked) {
    // Only the player hears the rattle: a locked door stays a door that was not opened.
    if (doorLocked) myAudio->PlayOneShot(doorLocked, 1);
  } else {
    if (velko && velko->isActiveAndEnabled() && silentOpens <= 0) velko->Hear(transform().position(), 1);
    OpenDoor();
    // Lowered last, so the opening that uses up the count is still silent: at 1, Hear is skipped,
    // OpenDoor plays nothing, and then it becomes 0.
    if (silentOpens > 0) --silentOpens;
  }
}

// Characters hold the door open while they stand in it, silently for the teacher.
void DoorScript::OnTriggerStay(Collider& other) {
  if (other.CompareTag("NPC") && !bDoorLocked) OpenDoor();
}

ZUDAV_REGISTER(DoorScript) {
  // Required marks references used without a null check; velko and obstacle are tested first and
  // trigger is only compared.
  Register<DoorScript>("DoorScript")
      .Field("openingDistance", &DoorScript::openingDistance)
      .Field("player", &DoorScript::player).Required()
      .Field("velko", &DoorScript::velko)
      .Field("barrier", &DoorScript::barrier).Required()
      .Field("trigger", &DoorScript::trigger)
      .Field("invisibleBarrier", &DoorScript::invisibleBarrier).Required()
      .Field("inside", &DoorScript::inside).Required()
      .Field("outside", &DoorScript::outside).Required()
      .Field("obstacle", &DoorScript::obstacle)
      .Field("doorOpen", &DoorScript::doorOpen)
      .Field("doorClose", &DoorScript::doorClose)
      .Field("doorLocked", &DoorScript::doorLocked)
      .Field("closed", &DoorScript::closed)
      .Field("open", &DoorScript::open)
      .Field("closedOutside", &DoorScript::closedOutside)
      .Field("openOutside", &DoorScript::openOutside)
      .Field("silentOpens", &DoorScript::silentOpens)
      .Field("lockTime", &DoorScript::lockTime)
      .Operation("OpenDoor", &DoorScript::OpenDoor)
      .Operation("LockDoor", &DoorScript::LockDoor)
      .Operation("UnlockDoor", &DoorScript::UnlockDoor)
      .Operation("SilenceDoor", &DoorScript::SilenceDoor);
}

}  // namespace zudav
