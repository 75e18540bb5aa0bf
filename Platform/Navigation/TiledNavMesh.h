#pragma once
// A scene's nav mesh: Recast turns the level's triangles into tile layers, DetourTileCache keeps
// them and cuts obstacles out, Detour holds the polygons that agents plan over.
#include <memory>

#include <DetourNavMesh.h>
#include <DetourTileCache.h>

#include "Platform/Core/StaticGeometry.h"
#include "Platform/Navigation/NavSettings.h"

namespace zudav {

class TiledNavMesh {
 public:
  // Null when nothing in the level is walkable.
  static std::unique_ptr<TiledNavMesh> Build(const TriangleSoup& level, const NavSettings& settings);
  ~TiledNavMesh();
  TiledNavMesh(const TiledNavMesh&) = delete;
  TiledNavMesh& operator=(const TiledNavMesh&) = delete;

  dtNavMesh& mesh() { return *mesh_; }
  const NavSettings& settings() const { return settings_; }

  // Shapes in world units; the agents' radius is added around them. 0 when the cache is full.
  dtObstacleRef AddBox(const Vector3& center, const Vector3& halfExtents, float yawDegrees);
  dtObstacleRef AddCylinder(const Vector3& bottom, float radius, float height);
  void Remove(dtObstacleRef obstacle);
  // Rebuilds the tiles that obstacles changed; true when any polygon changed.
  bool Update();

 private:
  struct Parts;
  TiledNavMesh();
  dtObstacleRef Added(dtStatus status, dtObstacleRef ref);

  NavSettings settings_;
  std::unique_ptr<Parts> parts_;
  dtTileCache* cache_ = nullptr;
  dtNavMesh* mesh_ = nullptr;
  bool pending_ = false;
};

}  // namespace zudav
