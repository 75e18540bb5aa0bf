/*
 * Answers a single path query without an agent: snaps the start to the mesh, finds a route of
 * polygons and straightens it into corners. If a step fails, the NavPath is returned as
 * constructed.
 */
#include "Platform/Navigation/NavPath.h"

#include "Platform/Navigation/NavigationWorld.h"

namespace zudav {
namespace {
constexpr int kMaxPolygons = 1024;
constexpr int kMaxCorners = 256;
}  // namespace

NavPath FindNavPath(const Vector3& from, const Vector3& to) {
  NavPath out;
  NavQuery* nav = NavigationWorld::Current().query();
  if (!nav) return out;
  const auto start = nav->Nearest(from);
  if (!start) return out;
  const auto route = nav->Route(*start, to, kMaxPolygons);
  if (!route) return out;
  out.complete = route->complete;
  std::vector<float> verts(kMaxCorners * 3);
  int corners = 0;
  nav->query().findStraightPath(&start->point.x, &route->goal.x, route->polygons.data(),
                                static_cast<int>(route->polygons.size()), verts.data(), nullptr, nullptr, &corners,
                                kMaxCorners);
  // Measured from the point asked for, not the snapped one: starting 1 unit off the mesh adds that
  // 1 to the length.
  Vector3 at = from;
  for (int i = 0; i < corners; ++i) {
    const Vector3 corner(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
    out.length += glm::length(corner - at);
    out.corners.push_back(corner);
    at = corner;
  }
  return out;
}

}  // namespace zudav
