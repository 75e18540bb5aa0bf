#pragma once
#include "Platform/Core/SceneObject.h"

namespace zudav {

// The notebooks' collection test: the aiming ray hits anything tagged "Notebook" and the player
// stands nearer than `openingDistance` to `notebook`. It does not ask which notebook was hit, so
// every notebook near enough passes together.
bool AimedAtNotebook(const SceneObject& player, const Transform& notebook, float openingDistance);

bool NotebookInReach(const SceneObject& player, const Transform& notebook, float openingDistance);

}  // namespace zudav
