#pragma once
// A walkable way between two points of the active scene's nav mesh, as an agent would take it.
#include <vector>

#include "Platform/Core/Math.h"

namespace zudav {

struct NavPath {
  std::vector<Vector3> corners;  // the straight path's corners, the last one its end
  bool complete = false;         // it reaches `to`, not just the reachable point nearest to it
  float length = 0;              // from `from` along the corners
};

// Empty when the scene has no nav mesh or either point is off it.
NavPath FindNavPath(const Vector3& from, const Vector3& to);

}  // namespace zudav
