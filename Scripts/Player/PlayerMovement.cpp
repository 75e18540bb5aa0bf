/*
 * Each update turns, then moves, then settles stamina. The order matters: PlayerMove steps along
 * the axes that MouseMove has just turned, and StaminaUpdate judges by the controller's velocity
 * after that step. The Run button is read once at the start of the update, so speed and stamina
 * agree on it.
 */
#include "Scripts/Player/PlayerMovement.h"

#include <algorithm>

#include "Platform/Core/Math.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {

void PlayerMovement::Awake() { mouseSensitivity = settings::Get(settings::kMouseSensitivity); }

void PlayerMovement::Start() {
  stamina = staminaMax;
  // At a time scale of 0, such as PlayerScript sets before it changes scenes, the steps below
  // would all come to nothing.
  Time::timeScale = 1;
}

void PlayerMovement::Update() {
  running = Input::GetButton("Run");
  MouseMove();
  PlayerMove();
  StaminaUpdate();
}

void PlayerMovement::MouseMove() {
  Vector3 angles = transform().eulerAngles();
  angles.y += Input::GetAxis("Mouse X") * mouseSensitivity * Time::deltaTime * Time::timeScale;
  transform().SetEulerAngles(angles);
}

void PlayerMovement::PlayerMove() {
  const float speed = stamina > 0 && running ? runSpeed : walkSpeed;
  const Vector3 direction = transform().right() * Input::GetAxis("Strafe") + transform().forward() * Input::GetAxis("Forward");
  const float length = glm::length(direction);
  // Forward and strafe at 1 give a length of 1.41, capped to 1, so a diagonal is no faster; a
  // deflection of 0.5 gives half speed.
  sensitivity = std::min(length, 1.0f);
  // Without the threshold, no input would divide by zero.
  const Vector3 unit = length > 0.00001f ? direction / length : Vector3(0);
  cc->Move(unit * speed * sensitivity * Time::deltaTime);
}

void PlayerMovement::StaminaUpdate() {
  const bool moving = glm::length(cc->velocity()) > cc->minMoveDistance;
  if (moving) {
    // Walking neither drains nor refills stamina, so an exhausted runner has to stand still to
    // recover.
    if (running) stamina = std::max(stamina - staminaDrop * Time::deltaTime, 0.0f);
  } else if (stamina < staminaMax) {
    stamina += staminaRise * Time::deltaTime;
  }
}

ZUDAV_REGISTER(PlayerMovement) {
  Register<PlayerMovement>("PlayerMovement")
      .Field("cc", &PlayerMovement::cc).Required()
      .Field("walkSpeed", &PlayerMovement::walkSpeed)
      .Field("runSpeed", &PlayerMovement::runSpeed)
      .Field("stamina", &PlayerMovement::stamina)
      .Field("staminaDrop", &PlayerMovement::staminaDrop)
      .Field("staminaRise", &PlayerMovement::staminaRise)
      .Field("staminaMax", &PlayerMovement::staminaMax)
      .Operation("MouseMove", &PlayerMovement::MouseMove)
      .Operation("PlayerMove", &PlayerMovement::PlayerMove)
      .Operation("StaminaUpdate", &PlayerMovement::StaminaUpdate);
}

}  // namespace zudav
