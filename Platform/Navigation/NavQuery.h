#pragma once
// Questions to one nav mesh: where the nearest walkable point is, and Detour's query object and
// filter for paths over it.
#include <optional>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "Platform/Core/Math.h"
#include "Platform/Navigation/TiledNavMesh.h"

namespace zudav {

struct NavSpot {
  dtPolyRef polygon = 0;
  Vector3 point{0};
};

// The polygons from a start to the destination, ending at the reachable point nearest to it when
// the destination itself cannot be reached.
struct NavRoute {
  std::vector<dtPolyRef> polygons;
  Vector3 goal{0};
  bool complete = false;
};

class NavQuery {
 public:
  explicit NavQuery(TiledNavMesh& mesh);

  // The walkable point nearest to `point`, looking further out until one is found.
  std::optional<NavSpot> Nearest(const Vector3& point) const;
  // None when the destination is off the mesh or no polygon leads from the start.
  std::optional<NavRoute> Route(const NavSpot& start, const Vector3& destination, int maxPolygons);

  dtNavMeshQuery& query() { return query_; }
  const dtQueryFilter& filter() const { return filter_; }

 private:
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  Vector3 extents_;
};

}  // namespace zudav
