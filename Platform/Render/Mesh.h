#pragma once
// Triangles to draw: the built-in "box", "quad" and "plane", or a mesh file of the level
// (Platform/Serialization/MeshFile.h).
// Seen from its front a triangle runs clockwise, as everywhere in the world.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Bounds.h"
#include "Platform/Core/Math.h"

namespace zudav {

struct MeshVertex {
  Vector3 position;
  Vector2 uv;
};

class Mesh : public Asset {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three a triangle
  Bounds bounds;                  // of the vertices, in the mesh's own space

  // A unit cube around the origin; a 1x1 quad in the XY plane facing -Z; a 10x10 plane in XZ facing up.
  static std::shared_ptr<Mesh> Box();
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Plane();

  void RecalculateBounds();
};

}  // namespace zudav
