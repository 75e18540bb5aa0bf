#include "Scripts/GameFlow/NotebookAim.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/GameFlow/AimingRay.h"

namespace zudav {
namespace {

// The ray is cast once a frame for all notebooks, so that every notebook of the frame sees the
// same hit whatever order they update in, even after the first one has sunk below the floor.
struct NotebookAimOfTheFrame : Subsystem {
  uint64_t frame = ~uint64_t{0};
  bool hitsNotebook = false;
};

bool AimingAtANotebook() {
  auto& aim = Engine::Current().Get<NotebookAimOfTheFrame>();
  if (aim.frame != Time::frameCount) {
    aim.frame = Time::frameCount;
    const auto hit = CastAimingRay();
    aim.hitsNotebook = hit && hit->collider->CompareTag("Notebook");
  }
  return aim.hitsNotebook;
}

}  // namespace

bool AimedAtNotebook(const SceneObject& player, const Transform& notebook, float openingDistance) {
  return AimingAtANotebook() && math::Distance(player.transform().position(), notebook.position()) < openingDistance;
}

}  // namespace zudav
