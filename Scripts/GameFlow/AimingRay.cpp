#include "Scripts/GameFlow/AimingRay.h"

#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"

namespace zudav {

std::optional<RaycastHit> CastAimingRay() {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return Physics::Raycast(camera->ScreenPointToRay(Vector3(Screen::width / 2, Screen::height / 2, 0)));
}

}  // namespace zudav
