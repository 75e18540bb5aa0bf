#pragma once
// A mesh file of the level, shared by what draws it and what collides with it:
// {"positions": [x, y, z, ...], "uvs": [u, v, ...], "indices": [...]}, one uv pair a position
// (uvs may be left out), three indices a triangle, clockwise seen from the triangle's front.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"

namespace zudav {

struct MeshFile {
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;  // empty, or one a position
  std::vector<uint32_t> indices;
};

// Throws AssetError naming the path and what is wrong.
MeshFile ReadMeshFile(const std::string& path);

}  // namespace zudav
