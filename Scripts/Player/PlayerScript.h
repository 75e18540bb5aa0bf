#pragma once
// The first-person player of a school scene: movement, turning and stamina, the school rules it can
// break (guilt) and its reactions to whatever its own trigger volume touches.
#include <memory>
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class Canvas;
class CharacterController;
class DoorScript;
class GameControllerScript;
class Material;
class NavAgent;
class PlaytimeScript;
class SceneObject;
class Slider;

class PlayerScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<DoorScript> door;  // the principal's office door
  Ref<PlaytimeScript> playtime;
  bool gameOver = false;
  bool jumpRope = false;
  bool sweeping = false;
  bool hugging = false;
  bool bootsActive = false;
  int principalBugFixer = 0;  // multiplies the hugging robot's push; the principal zeroes it at detention
  float sweepingFailsave = 0;
  float fliparoo = 0;   // roll, degrees
  float flipaturn = 0;  // sign of turning
  Vector3 frozenPosition{0};
  float mouseSensitivity = 0;
  float walkSpeed = 0;
  float runSpeed = 0;
  float maxStamina = 0;
  float guilt = 0;  // seconds the current rule breaking stays visible
  float stamina = 0;
  Ref<CharacterController> cc;
  Ref<NavAgent> gottaSweep;
  Ref<NavAgent> firstPrize;
  Ref<SceneObject> firstPrizeTransform;
  Ref<Slider> staminaBar;
  std::string guiltType;
  Ref<SceneObject> jumpRopeScreen;
  float height = 0;  // the vertical position imposed every frame
  std::shared_ptr<Material> blackSky;
  Ref<Canvas> hud;
  Ref<SceneObject> BlackScreen;

  void Start() override;
  // Takes the turning speed and the analog option from the store (at the start, and after the
  // pause menu's options).
  void ReadSettings();
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Takes on a rule breaking unless a longer one is already visible.
  void ResetGuilt(std::string type, float amount);
  void GuiltCheck();
  void ActivateJumpRope();
  void DeactivateJumpRope();
  void ActivateBoots();

 private:
  void MouseMove();
  void PlayerMove();
  void StaminaCheck();
  Routine BootTimer();
  Routine KeepTheHudOff();
  Routine SahneBekleme();

  Quaternion playerRotation{1, 0, 0, 0};
  bool sensitivityActive = false;
  float sensitivity = 0;
  float staminaRate = 20;
  Vector3 moveDirection{0};
  float playerSpeed = 0;
};

}  // namespace zudav
