/*
 * Builds the three built-in meshes from four-cornered faces and loads the others from mesh files.
 * Both ways end in Finished, which computes the bounds from the vertices; code that changes
 * vertices later has to call RecalculateBounds itself.
 */
#include "Platform/Render/Mesh.h"

#include <algorithm>

#include "Platform/Serialization/MeshFile.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
  // it.
  bounds = {vertices[0].position, vertices[0].position};
  for (const MeshVertex& v : vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
}

namespace {
// One face of four corners, given clockwise as seen from the front, with uv (0,0) at the first.
void AddFace(Mesh& mesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  // Taken before the corners are added, so the indices point at this face's own vertices.
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  // a: bottom left, b: top left, c: top right, d: bottom right.
  mesh.vertices.push_back({a, {0, 0}});
  mesh.vertices.push_back({b, {0, 1}});
  mesh.vertices.push_back({c, {1, 1}});
  mesh.vertices.push_back({d, {1, 0}});
  // The second face of a box gets 4, 5, 6, 4, 6, 7. OcclusionBuffer::AddOccluder recognises a quad
  // by this order, (a, b, c) then (a, c, d), and would fill two separate triangles with another.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

std::shared_ptr<Mesh> Finished(std::shared_ptr<Mesh> mesh) {
  mesh->RecalculateBounds();
  return mesh;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Quad() {
  auto m = std::make_shared<Mesh>();
  AddFace(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
  return Finished(m);
}

std::shared_ptr<Mesh> Mesh::Plane() {
  auto m = std::make_shared<Mesh>();
  AddFace(*m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
  return Finished(m);
}

// Faces share no corners, since each needs its own uvs: 24 vertices and 36 indices in all.
std::shared_ptr<Mesh> Mesh::Box() {
  auto m = std::make_shared<Mesh>();
  const float h = 0.5f;
  AddFace(*m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // back (-Z), seen from -Z
  AddFace(*m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // front (+Z)
  AddFace(*m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // left (-X)
  AddFace(*m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right (+X)
  AddFace(*m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top (+Y)
  AddFace(*m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom (-Y)
  return Finished(m);
}

namespace {
std::shared_ptr<Asset> LoadMesh(const std::string& path) {
  // The built-in names are compared first, so a mesh file cannot go by one of them.
  if (path == "box") return Mesh::Box();
  if (path == "quad") return Mesh::Quad();
  if (path == "plane") return Mesh::Plane();
  const MeshFile file = ReadMeshFile(path);
  auto mesh = std::make_shared<Mesh>();
  // A file without uvs gets (0, 0) everywhere; one with uvs needs one for each position, as the
  // same index reads both.
  for (size_t i = 0; i < file.positions.size(); ++i)
    mesh->vertices.push_back({file.positions[i], file.uvs.empty() ? Vector2(0) : file.uvs[i]});
  mesh->indices = file.indices;
  return Finished(mesh);
}
}  // namespace

ZUDAV_REGISTER(MeshAsset) { Assets::RegisterLoader(typeid(Mesh), &LoadMesh); }

}  // namespace zudav
