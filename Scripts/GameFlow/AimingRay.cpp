/*
 * Casts a ray through the middle of the screen, either afresh or once a frame with the result kept
 * for later callers in that frame.
 */
#include "Scripts/GameFlow/AimingRay.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"

namespace zudav {
namespace {

struct AimOfTheFrame : Subsystem {
  // The largest value there is, so the first call finds a different frame and casts.
  uint64_t frame = ~uint64_t{0};
  std::optional<RaycastHit> hit;
};

}  // namespace

std::optional<RaycastHit> CastAimingRay() {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return Physics::Raycast(camera->ScreenPointToRay(Vector3(Screen::width / 2, Screen::height / 2, 0)));
}

const std::optional<RaycastHit>& AimingRayOfTheFrame() {
  auto& aim = Engine::Current().Get<AimOfTheFrame>();
  if (aim.frame != Time::frameCount) {
    aim.frame = Time::frameCount;
    // A miss is kept too, as an empty result.
    aim.hit = CastAimingRay();
  }
  return aim.hit;
}

}  // namespace zudav
