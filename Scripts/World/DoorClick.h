#pragma once
// The player's click at a door: what the aiming ray hits when the take button went down this
// frame while the game runs. Which collider counts, and how near the player must stand, is the
// door's own rule.
#include <optional>

#include "Platform/Physics/Physics.h"

namespace zudav {

std::optional<RaycastHit> PlayerClickHit();

}  // namespace zudav
