/*
 * Runs a door that is walked through rather than clicked open: contact with its volume shows the
 * open faces and renews openTime, and Update shows the closed ones once 2 s pass without contact.
 * Passage itself depends on the lock alone, as only LockDoor and UnlockDoor switch the barrier and
 * the obstacle. The door starts locked, is freed at the second notebook, and can then be locked
 * for a time; a click on it while locked only rattles.
 */
#include "Scripts/World/SwingingDoorScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/World/DoorClick.h"

namespace zudav {

// Colliders, obstacle and faces are authored in the locked state.
void SwingingDoorScript::Start() {
  myAudio = GetComponent<AudioSource>();
  bDoorLocked = true;
}

void SwingingDoorScript::Update() {
  // requirementMet makes this happen once; otherwise a later LockDoor would be undone on the next
  // Update. It also ends a lock whose time has not run out.
  if (!requirementMet && gc->notebooks > 1) {
    requirementMet = true;
    UnlockDoor();
  }
  if (openTime > 0) openTime -= Time::deltaTime;
  // Before the player has held 2 notebooks the door stays locked whatever its lock time.
  if (lockTime > 0) lockTime -= Time::deltaTime;
  else if (bDoorLocked && requirementMet) UnlockDoor();
  // Skipped while locked, since the closed faces would replace the locked ones.
  if (openTime <= 0 && bDoorOpen && !bDoorLocked) {
    bDoorOpen = false;
    ShowFaces(closed, closedOutside);
  }
  // Leaves before the ray is cast when there is nothing to rattle.
  if (!bDoorLocked || !doorLocked) return;
  // Only the player hears the rattle, as at a classroom door.
  const auto click = PlayerClickHit();
  if (click && Of(*click->collider) == this && PlayerInReach()) myAudio->PlayOneShot(doorLocked, 1);
}

// Looks for the door on the collider's own object, then on its parent, and accepts it only if the
// collider is that door's trigger or barrier. Other colliders give null.
SwingingDoorScript* SwingingDoorScript::Of(const Collider& collider) {
  const Transform* parent = collider.transform().parent();
  for (const SceneObject* o : {&collider.gameObject(), parent ? &parent->gameObject() : nullptr}) {
    SwingingDoorScript* door = o ? o->GetComponent<SwingingDoorScript>() : nullptr;
    if (door && (door->trigger.get() == &collider || door->barrier.get() == &collider)) return door;
  }
  return nullptr;
}

bool SwingingDoorScript::PlayerInReach() const {
  return player && math::Distance(player->transform().position(), transform().position()) < openingDistance;
}

void SwingingDoorScript::OnTriggerEnter(Collider& other) {
  const bool isPlayer = other.CompareTag("Player");
  // Applies even to an unlocked door: with 1 notebook the player enters without sound or noise,
  // while a character still plays the sound.
  if (gc->notebooks <= 1 && isPlayer) return;
  if (bDoorLocked) return;
  myAudio->PlayOneShot(doorOpen, 1);
  if (isPlayer && velko && velko->isActiveAndEnabled()) velko->Hear(transform().position(), 1);
}

void SwingingDoorScript::OnTriggerStay(Collider&) {
  if (bDoorLocked) return;
  bDoorOpen = true;
  ShowFaces(open, openOutside);
  openTime = 2;
}

void SwingingDoorScript::LockDoor(float time) {
  barrier->enabled = true;
  obstacle->SetActive(true);
  bDoorLocked = true;
  lockTime = time;
  ShowFaces(locked, lockedOutside);
}

// Shows the closed faces even with someone in the volume; the next OnTriggerStay opens them again.
// Time left in lockTime runs down without effect.
void SwingingDoorScript::UnlockDoor() {
  barrier->enabled = false;
  obstacle->SetActive(false);
  bDoorLocked = false;
  ShowFaces(closed, closedOutside);
}

void SwingingDoorScript::ShowFaces(const std::shared_ptr<Material>& insideFace,
                                   const std::shared_ptr<Material>& outsideFace) {
  inside->material = insideFace;
  outside->material = outsideFace;
}

ZUDAV_REGISTER(SwingingDoorScript) {
  Register<SwingingDoorScript>("SwingingDoorScript")
      .Field("gc", &SwingingDoorScript::gc).Required()
      .Field("velko", &SwingingDoorScript::velko)
      .Field("player", &SwingingDoorScript::player)
      .Field("openingDistance", &SwingingDoorScript::openingDistance)
      .Field("trigger", &SwingingDoorScript::trigger)
      .Field("barrier", &SwingingDoorScript::barrier).Required()
      .Field("obstacle", &SwingingDoorScript::obstacle).Required()
      .Field("inside", &SwingingDoorScript::inside).Required()
      .Field("outside", &SwingingDoorScript::outside).Required()
      .Field("closed", &SwingingDoorScript::closed)
      .Field("open", &SwingingDoorScript::open)
      .Field("locked", &SwingingDoorScript::locked)
      .Field("closedOutside", &SwingingDoorScript::closedOutside)
      .Field("openOutside", &SwingingDoorScript::openOutside)
      .Field("lockedOutside", &SwingingDoorScript::lockedOutside)
      .Field("doorOpen", &SwingingDoorScript::doorOpen)
      .Field("doorLocked", &SwingingDoorScript::doorLocked)
      .Field("bDoorOpen", &SwingingDoorScript::bDoorOpen)
      .Field("bDoorLocked", &SwingingDoorScript::bDoorLocked)
      .Operation("LockDoor", &SwingingDoorScript::LockDoor)
      .Operation("UnlockDoor", &SwingingDoorScript::UnlockDoor);
}

}  // namespace zudav
