/*
 * Supplies collider triangles by path. The loader tries the built-in names first, so a mesh file
 * is read only for a path that is none of them.
 */
#include "Platform/Physics/CollisionMesh.h"

#include "Platform/Physics/ShapeTriangles.h"
#include "Platform/Serialization/MeshFile.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {
namespace {

// Two triangles over four corners given in order around the front.
TriangleSoup Rectangle(std::vector<Vector3> corners) {
  TriangleSoup soup;
  soup.vertices = std::move(corners);
  // The winding sets the front. For the quad, triangle 0-3-2 has edges (0, 1, 0) and (1, 1, 0),
  // whose cross product is (0, 0, -1), so it faces -Z.
  soup.indices = {0, 3, 2, 0, 2, 1};
  return soup;
}

}  // namespace

std::shared_ptr<CollisionMesh> CollisionMesh::Builtin(const std::string& name) {
  auto mesh = std::make_shared<CollisionMesh>();
  if (name == "box") {
    mesh->triangles = BoxTriangles(Vector3(0.5f));
    // Lets MeshCollider describe this mesh as a solid box instead of using its triangles.
    mesh->isUnitBox = true;
  } else if (name == "quad") {
    mesh->triangles = Rectangle({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
  } else if (name == "plane") {
    mesh->triangles = Rectangle({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
  } else {
    return nullptr;
  }
  return mesh;
}

ZUDAV_REGISTER(CollisionMeshLoader) {
  Assets::RegisterLoader(typeid(CollisionMesh), [](const std::string& path) -> std::shared_ptr<Asset> {
    if (auto builtin = CollisionMesh::Builtin(path)) return builtin;
    MeshFile file = ReadMeshFile(path);
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->triangles.vertices = std::move(file.positions);
    mesh->triangles.indices = std::move(file.indices);
    return mesh;
  });
}

}  // namespace zudav
