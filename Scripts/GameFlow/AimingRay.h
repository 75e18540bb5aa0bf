#pragma once
// The aiming ray: from the main camera through the centre of the screen (each half taken in whole
// pixels), of unlimited length, against the default layers. Pickups, item uses, notebooks and
// doors test what it hits.
#include <optional>

#include "Platform/Physics/Physics.h"

namespace zudav {

std::optional<RaycastHit> CastAimingRay();

// The ray cast once a frame, for components that all ask about the same click. Ray casts see moved
// and deactivated objects at once, so each asking for itself would see past whatever the first one
// took away and take what lies behind it.
const std::optional<RaycastHit>& AimingRayOfTheFrame();

}  // namespace zudav
