/*
 * Turns a fresh press of the interact key or of Fire1 into one cast of the aiming ray.
 */
#include "Scripts/World/DoorClick.h"

#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Scripts/GameFlow/AimingRay.h"
#include "Scripts/Input/InputManager.h"

namespace zudav {

std::optional<RaycastHit> PlayerClickHit() {
  if (Time::timeScale == 0) return std::nullopt;
  InputManager* input = InputManager::Instance();  // none once the application quits
  const bool interact = input && input->GetActionKeyDown(InputAction::Interact);
  // Fire1 is asked for separately, so it counts even without an InputManager.
  if (!interact && !Input::GetButtonDown("Fire1")) return std::nullopt;
  return CastAimingRay();
}

}  // namespace zudav
