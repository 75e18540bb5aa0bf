#include "Scripts/GameFlow/NotebookAim.h"

#include "Platform/Physics/Collider.h"
#include "Scripts/GameFlow/AimingRay.h"

namespace zudav {

// One ray a frame for all notebooks, so that every notebook of the frame sees the same hit
// whatever order they update in, even after the first one has sunk below the floor.
bool AimedAtNotebook(const SceneObject& player, const Transform& notebook, float openingDistance) {
  const auto& hit = AimingRayOfTheFrame();
  return hit && hit->collider->CompareTag("Notebook") && NotebookInReach(player, notebook, openingDistance);
}

bool NotebookInReach(const SceneObject& player, const Transform& notebook, float openingDistance) {
  return math::Distance(player.transform().position(), notebook.position()) < openingDistance;
}

}  // namespace zudav
