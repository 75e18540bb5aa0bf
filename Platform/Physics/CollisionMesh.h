#pragma once
// The triangles of a mesh collider: the built-in "box" (1 x 1 x 1), "quad" (1 x 1 in the XY plane,
// facing -Z) and "plane" (10 x 10 in the XZ plane, facing +Y), or a mesh file of the level
// (Platform/Serialization/MeshFile.h), the same one its renderer draws.
#include <string>

#include "Platform/Core/Assets.h"
#include "Platform/Core/StaticGeometry.h"

namespace zudav {

class CollisionMesh : public Asset {
 public:
  TriangleSoup triangles;
  bool isUnitBox = false;

  static std::shared_ptr<CollisionMesh> Builtin(const std::string& name);  // null for other names
};

}  // namespace zudav
