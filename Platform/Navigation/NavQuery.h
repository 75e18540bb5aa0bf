#pragma once
// Questions to one nav mesh: where the nearest walkable point is, and Detour's query object and
// filter for paths over it.
#include <optional>

#include <DetourNavMeshQuery.h>

#include "Platform/Core/Math.h"
#include "Platform/Navigation/TiledNavMesh.h"

namespace zudav {

struct NavSpot {
  dtPolyRef polygon = 0;
  Vector3 point{0};
};

class NavQuery {
 public:
  explicit NavQuery(TiledNavMesh& mesh);

  // The walkable point nearest to `point`, looking further out until one is found.
  std::optional<NavSpot> Nearest(const Vector3& point) const;

  dtNavMeshQuery& query() { return query_; }
  const dtQueryFilter& filter() const { return filter_; }

 private:
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  Vector3 extents_;
};

}  // namespace zudav
