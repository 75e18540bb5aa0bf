#pragma once
// A plain first-person controller for scenes without the full player: walks by the "Forward" and
// "Strafe" axes (proportionally, never faster diagonally), turns by "Mouse X" per second, and runs
// with "Run" while its own stamina lasts. Standing still refills the stamina.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class CharacterController;

class PlayerMovement : public Component {
 public:
  Ref<CharacterController> cc;
  float walkSpeed = 0;
  float runSpeed = 0;
  float stamina = 0;
  float staminaDrop = 0;
  float staminaRise = 0;
  float staminaMax = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void MouseMove();
  void PlayerMove();
  void StaminaUpdate();

 private:
  float sensitivity = 0;
  float mouseSensitivity = 0;
  bool running = false;
};

}  // namespace zudav
