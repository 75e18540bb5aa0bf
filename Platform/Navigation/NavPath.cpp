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
  const auto start = nav->Nearest(from), end = nav->Nearest(to);
  if (!start || !end) return out;
  std::vector<dtPolyRef> polygons(kMaxPolygons);
  int count = 0;
  if (dtStatusFailed(nav->query().findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &nav->filter(),
                                           polygons.data(), &count, kMaxPolygons)) ||
      count == 0)
    return out;
  out.complete = polygons[count - 1] == end->polygon;
  Vector3 goal = end->point;
  if (!out.complete) nav->query().closestPointOnPoly(polygons[count - 1], &end->point.x, &goal.x, nullptr);
  std::vector<float> verts(kMaxCorners * 3);
  int corners = 0;
  nav->query().findStraightPath(&start->point.x, &goal.x, polygons.data(), count, verts.data(), nullptr, nullptr,
                                &corners, kMaxCorners);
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
