/*
 * Answers questions to one nav mesh through Detour's query object. A point is first snapped to a
 * polygon inside a search box sized from the mesh's settings, which widens while nothing is found;
 * a route then runs from one such spot to another.
 */
#include "Platform/Navigation/NavQuery.h"

#include <stdexcept>

namespace zudav {
namespace {
constexpr int kMaxSearchNodes = 4096;
constexpr int kWiderSearches = 5;  // each four times as wide as the last
}  // namespace

NavQuery::NavQuery(TiledNavMesh& mesh) {
  if (dtStatusFailed(query_.init(&mesh.mesh(), kMaxSearchNodes))) throw std::runtime_error("the nav mesh query could not be set up");
  const NavSettings& s = mesh.settings();
  extents_ = Vector3(2 * s.agentRadius + s.cell(), s.agentHeight, 2 * s.agentRadius + s.cell());
}

std::optional<NavSpot> NavQuery::Nearest(const Vector3& point) const {
  Vector3 extents = extents_;
  // Six searches at most: with a radius of 0.5 and a cell of 0.3 the box reaches 1.3 to each side
  // at first, and 1024 times that at last.
  for (int i = 0; i <= kWiderSearches; ++i, extents *= 4.0f) {
    NavSpot spot;
    // Detour also reports success when the box holds no polygon and leaves the reference 0, so
    // both are tested.
    if (dtStatusSucceed(query_.findNearestPoly(&point.x, &extents.x, &filter_, &spot.polygon, &spot.point.x)) && spot.polygon)
      return spot;
  }
  return std::nullopt;
}

std::optional<NavRoute> NavQuery::Route(const NavSpot& start, const Vector3& destination, int maxPolygons) {
  const auto end = Nearest(destination);
  if (!end) return std::nullopt;
  NavRoute route;
  route.polygons.resize(maxPolygons);
  int count = 0;
  if (dtStatusFailed(query_.findPath(start.polygon, end->polygon, &start.point.x, &end->point.x, &filter_,
                                     route.polygons.data(), &count, maxPolygons)) ||
      count == 0)
    return std::nullopt;
  route.polygons.resize(count);
  // A path that was cut short, by a gap or by `maxPolygons`, ends on another polygon than the
  // destination's.
  route.complete = route.polygons.back() == end->polygon;
  route.goal = end->point;
  if (!route.complete) query_.closestPointOnPoly(route.polygons.back(), &end->point.x, &route.goal.x, nullptr);
  return route;
}

}  // namespace zudav
