#include "Platform/Navigation/AgentPath.h"

#include <stdexcept>
#include <vector>

namespace zudav {
namespace {
constexpr int kMaxPathPolygons = 1024;
// Corners this close are where the agent already is.
constexpr float kCornerReached = 1e-3f;
// How far outside the turn a corner is passed; well above the centimetre within which Detour
// counts a corner as reached.
constexpr float kCornerClearance = 0.05f;

Vector3 FlatDirection(const Vector3& from, const Vector3& to) {
  const Vector3 d(to.x - from.x, 0, to.z - from.z);
  const float length = glm::length(d);
  return length > 1e-6f ? d / length : Vector3(0);
}
}  // namespace

AgentPath::AgentPath() {
  if (!corridor_.init(kMaxPathPolygons)) throw std::runtime_error("no memory for a path");
}

Vector3 AgentPath::position() const { return *reinterpret_cast<const Vector3*>(corridor_.getPos()); }
Vector3 AgentPath::target() const { return *reinterpret_cast<const Vector3*>(corridor_.getTarget()); }

bool AgentPath::Place(NavQuery& nav, const Vector3& point) {
  following_ = false;
  const auto spot = nav.Nearest(point);
  onMesh_ = spot.has_value();
  if (onMesh_) corridor_.reset(spot->polygon, &spot->point.x);
  return onMesh_;
}

bool AgentPath::Plan(NavQuery& nav, const Vector3& destination) {
  if (!onMesh_ || !Place(nav, position())) return false;
  const auto route = nav.Route({corridor_.getFirstPoly(), position()}, destination, kMaxPathPolygons);
  if (!route) return false;
  corridor_.setCorridor(&route->goal.x, route->polygons.data(), static_cast<int>(route->polygons.size()));
  following_ = true;
  return true;
}

PathCorners AgentPath::Corners(NavQuery& nav) {
  PathCorners out;
  float verts[PathCorners::kMax * 3];
  unsigned char flags[PathCorners::kMax];
  dtPolyRef polygons[PathCorners::kMax];
  out.count = corridor_.findCorners(verts, flags, polygons, PathCorners::kMax, &nav.query(), &nav.filter());
  for (int i = 0; i < out.count; ++i) out.points[i] = Vector3(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
  out.reachesEnd = out.count > 0 && (flags[out.count - 1] & DT_STRAIGHTPATH_END);
  // A corner is where the way bends round the edge of the walkable area. Reached exactly, the agent
  // stands on the line to the next corner, on one side of it or the other as rounding decides; on
  // the inner side that line cuts the edge, so the next step leads back to the corner, and the
  // agent twitches between the two for ever. Passed a little outside the turn, it is always clear.
  Vector3 from = position();
  for (int i = 0; i + 1 < out.count; ++i) {
    const Vector3 corner = out.points[i];
    const Vector3 outward = FlatDirection(from, corner) - FlatDirection(corner, out.points[i + 1]);
    if (glm::length(outward) > 1e-6f) out.points[i] += glm::normalize(outward) * kCornerClearance;
    from = corner;
  }
  if (out.count == 0) {  // standing on the end
    out.points[0] = target();
    out.count = 1;
    out.reachesEnd = true;
  }
  return out;
}

float AgentPath::Remaining(NavQuery& nav) {
  std::vector<float> verts(kMaxPathPolygons * 3);
  std::vector<unsigned char> flags(kMaxPathPolygons);
  std::vector<dtPolyRef> polygons(kMaxPathPolygons);
  const int count = corridor_.findCorners(verts.data(), flags.data(), polygons.data(), kMaxPathPolygons, &nav.query(), &nav.filter());
  float length = 0;
  Vector3 from = position();
  for (int i = 0; i < count; ++i) {
    const Vector3 corner(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
    length += glm::length(corner - from);
    from = corner;
  }
  return length < kCornerReached ? 0 : length;
}

Vector3 AgentPath::MoveTowards(NavQuery& nav, const Vector3& point) {
  corridor_.movePosition(&point.x, &nav.query(), &nav.filter());
  return position();
}

}  // namespace zudav
