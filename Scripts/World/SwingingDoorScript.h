#pragma once
// A hallway door: locked until the player has held 2 notebooks, swings open while anything stands
// in it, and tells the teacher when the player passes.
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
  bool bDoorOpen = false;
  bool bDoorLocked = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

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
