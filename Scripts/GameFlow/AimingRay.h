#pragma once
// The aiming ray: from the main camera through the centre of the screen (each half taken in whole
// pixels), of unlimited length, against the default layers. Pickups, item uses, notebooks and
// doors test what it hits.
#include <optional>

#include "Platform/Physics/Physics.h"

namespace zudav {

std::optional<RaycastHit> CastAimingRay();

}  // namespace zudav
