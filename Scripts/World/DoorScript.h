#pragma once
// A classroom door: opened by the player aiming at it from close by, or by characters standing in
// it; closes 3 s after the last opening. Lockable, and silenced for a number of openings.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioClip;
class AudioSource;
class Material;
class MeshRenderer;
class SceneObject;
class VelkoScript;

class DoorScript : public Component {
 public:
  float openingDistance = 0;
  Ref<SceneObject> player;
  Ref<VelkoScript> velko;
  Ref<Collider> barrier;           // blocks the closed door
  Ref<Collider> trigger;           // what the aiming ray must hit
  Ref<Collider> invisibleBarrier;  // blocks the closed door
  Ref<MeshRenderer> inside;
  Ref<MeshRenderer> outside;
  // Active while the door is locked: a navigation obstacle, since the barrier is no static collider
  // and no character's path would go round it. May be absent.
  Ref<SceneObject> obstacle;
  std::shared_ptr<AudioClip> doorOpen;
  std::shared_ptr<AudioClip> doorClose;
  std::shared_ptr<AudioClip> doorLocked;  // a click on the locked door; may be absent
  std::shared_ptr<Material> closed;
  std::shared_ptr<Material> open;
  std::shared_ptr<Material> closedOutside;
  std::shared_ptr<Material> openOutside;
  int silentOpens = 0;  // openings by the player still to be made without sound or noise
  float lockTime = 0;

  bool DoorLocked() const { return bDoorLocked; }
  bool PlayerInReach() const;

  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;

  void OpenDoor();
  void LockDoor(float time);
  void UnlockDoor();
  void SilenceDoor();

 private:
  void ShowFaces(const std::shared_ptr<Material>& insideFace, const std::shared_ptr<Material>& outsideFace);
  void CloseDoor();

  bool bDoorOpen = false;
  bool bDoorLocked = false;
  float openTime = 0;
  Ref<AudioSource> myAudio;
};

}  // namespace zudav
