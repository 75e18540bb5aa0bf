#include "Platform/Render/Mesh.h"

#include <algorithm>

#include "Platform/Render/AssetJson.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

Bounds Bounds::Transformed(const Matrix4& m) const {
  // The centre moves with the transform; the half extents grow by the absolute rotation-scale.
  const Vector3 c = Vector3(m * Vector4(center(), 1));
  const Vector3 e = (max - min) * 0.5f;
  Vector3 extent(0);
  for (int axis = 0; axis < 3; ++axis)
    extent += glm::abs(Vector3(m[axis])) * e[axis];
  return {c - extent, c + extent};
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  bounds = {vertices[0].position, vertices[0].position};
  for (const MeshVertex& v : vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
}

namespace {
// One face of four corners, given clockwise as seen from the front, with uv (0,0) at the first.
void AddFace(Mesh& mesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  // a: bottom left, b: top left, c: top right, d: bottom right.
  mesh.vertices.push_back({a, {0, 0}});
  mesh.vertices.push_back({b, {0, 1}});
  mesh.vertices.push_back({c, {1, 1}});
  mesh.vertices.push_back({d, {1, 0}});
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
  if (path == "box") return Mesh::Box();
  if (path == "quad") return Mesh::Quad();
  if (path == "plane") return Mesh::Plane();
  const Json j = ReadAssetJson("mesh", path);
  auto numbers = [&](const char* key) {
    if (!j.contains(key) || !j[key].is_array()) throw AssetError("mesh \"" + path + "\" needs \"" + key + "\"");
    for (const Json& v : j[key])
      if (!v.is_number()) throw AssetError("mesh \"" + path + "\": \"" + key + "\" holds numbers only");
    return j[key];
  };
  const Json& positions = numbers("positions");
  const Json& indices = numbers("indices");
  const Json uvs = j.contains("uvs") ? numbers("uvs") : Json::array();
  const size_t count = positions.size() / 3;
  if (positions.size() % 3 != 0 || (!uvs.empty() && uvs.size() != count * 2) || indices.size() % 3 != 0)
    throw AssetError("mesh \"" + path + "\": positions come in threes, uvs in pairs (one a position), indices in threes");
  auto mesh = std::make_shared<Mesh>();
  for (size_t i = 0; i < count; ++i) {
    const Vector3 p(positions[i * 3].get<float>(), positions[i * 3 + 1].get<float>(), positions[i * 3 + 2].get<float>());
    const Vector2 uv = uvs.empty() ? Vector2(0) : Vector2(uvs[i * 2].get<float>(), uvs[i * 2 + 1].get<float>());
    mesh->vertices.push_back({p, uv});
  }
  for (const Json& index : indices) {
    if (!index.is_number_unsigned() || index.get<size_t>() >= count)
      throw AssetError("mesh \"" + path + "\": an index names no position");
    mesh->indices.push_back(index.get<uint32_t>());
  }
  return Finished(mesh);
}
}  // namespace

ZUDAV_REGISTER(MeshAsset) { Assets::RegisterLoader(typeid(Mesh), &LoadMesh); }

}  // namespace zudav
