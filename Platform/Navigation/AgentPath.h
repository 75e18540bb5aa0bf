#pragma once
// One agent's place on the nav mesh and the corridor of polygons to its target.
#include <DetourPathCorridor.h>

#include "Platform/Navigation/NavQuery.h"

namespace zudav {

struct PathCorners {
  static constexpr int kMax = 4;
  Vector3 points[kMax];
  int count = 0;
  bool reachesEnd = false;  // the last point is the path's end
};

class AgentPath {
 public:
  AgentPath();

  bool onMesh() const { return onMesh_; }
  bool following() const { return following_; }
  Vector3 position() const;
  Vector3 target() const;

  // Stands on the walkable point nearest to `point`, with no way to follow.
  bool Place(NavQuery& nav, const Vector3& point);
  // A way from here to `destination`, or to the nearest point it can reach.
  bool Plan(NavQuery& nav, const Vector3& destination);
  void Arrive() { following_ = false; }
  PathCorners Corners(NavQuery& nav);
  // Along the path's corners to its end.
  float Remaining(NavQuery& nav);
  // Walks towards `point` over the surface, as far as the mesh allows; returns where it got to.
  Vector3 MoveTowards(NavQuery& nav, const Vector3& point);

  uint64_t writtenVersion = 0;  // of the transform, when the agent last placed it
  uint64_t meshVersion = 0;     // of the nav mesh its polygons came from

 private:
  dtPathCorridor corridor_;
  bool onMesh_ = false;
  bool following_ = false;
};

}  // namespace zudav
