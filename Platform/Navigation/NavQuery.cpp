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
  for (int i = 0; i <= kWiderSearches; ++i, extents *= 4.0f) {
    NavSpot spot;
    if (dtStatusSucceed(query_.findNearestPoly(&point.x, &extents.x, &filter_, &spot.polygon, &spot.point.x)) && spot.polygon)
      return spot;
  }
  return std::nullopt;
}

}  // namespace zudav
