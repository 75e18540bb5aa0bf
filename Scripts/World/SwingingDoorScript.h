#pragma once
// A hallway door: locked until the player has held 2 notebooks, swings open while anything stands
// in it, and tells the teacher when the player passes. Clicked while locked from close by, it
// rattles as a locked classroom door does.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioClip;
class AudioSource;
class GameControllerScript;
class Material;
class MeshRenderer;
class SceneObject;
class VelkoScript;

class SwingingDoorScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<VelkoScript> velko;
  Ref<SceneObject> player;      // may be absent: no click reaches the door
  float openingDistance = 0;    // a click reaches the door from closer than this
  Ref<Collider> trigger;        // what the aiming ray hits
  Ref<Collider> barrier;     // blocks passage while locked
  Ref<SceneObject> obstacle; // active while locked
  Ref<MeshRenderer> inside;
  Ref<MeshRenderer> outside;
  std::shared_ptr<Material> closed;
  std::shared_ptr<Material> open;
  std::shared_ptr<Material> locked;
  std::shared_ptr<Material> closedOutside;
  std::shared_ptr<Material> openOutside;
  std::shared_ptr<Material> lockedOutside;
  std::shared_ptr<AudioClip> doorOpen;
  std::shared_ptr<AudioClip> doorLocked;  // a click on the locked door; may be absent
  bool bDoorOpen = false;
  bool bDoorLocked = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  // The door whose trigger or barrier `collider` is, or none; the player standing in the trigger
  // aims at the barrier.
  static SwingingDoorScript* Of(const Collider& collider);
  bool DoorLocked() const { return bDoorLocked; }
  bool PlayerInReach() const;

  void LockDoor(float time);
  void UnlockDoor();

 private:
  void ShowFaces(const std::shared_ptr<Material>& insideFace, const std::shared_ptr<Material>& outsideFace);

  float openTime = 0;
  float lockTime = 0;
  bool requirementMet = false;
  Ref<AudioSource> myAudio;
};

}  // namespace zudav
