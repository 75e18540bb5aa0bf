/*
 * Merges static meshes into world-space batches and keeps them true to their members. Build groups
 * the renderers and bakes each group; later, Release and ReleaseChanged take members out and mark
 * the batch dirty, and Refresh bakes it again. Batches are never erased singly, since batchOf_
 * refers to them by index.
 */
#include "Platform/Render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Transform.h"

namespace zudav {
namespace {
// Cells of the floor plan, in world units: small enough that a camera in a hallway culls most of
// the school, large enough that the school is a few dozen draws.
constexpr float kCellSize = 16;
}  // namespace

void StaticBatches::Clear() {
  batches_.clear();
  batchOf_.clear();
}

void StaticBatches::Build(const std::vector<MeshRenderer*>& renderers) {
  Clear();
  std::map<std::tuple<const Material*, int, int, int>, size_t> index;
  for (MeshRenderer* r : renderers) {
    if (!r->gameObject().isStatic || !r->mesh || r->mesh->vertices.empty()) continue;
    const Vector3 c = r->worldBounds().center();
    // floor, not a plain cast, keeps the cells even across zero: a centre at x = -3 gives cell -1,
    // where a cast would give 0 and merge it with x = 3. Height plays no part.
    const auto key = std::make_tuple(r->material.get(), r->gameObject().layer, int(std::floor(c.x / kCellSize)),
                                     int(std::floor(c.z / kCellSize)));
    // The current size is the index the new batch will get if the key is new.
    auto [it, added] = index.try_emplace(key, batches_.size());
    if (added) {
      Batch b;
      b.material = r->material;
      b.layer = r->gameObject().layer;
      batches_.push_back(std::move(b));
    }
    batches_[it->second].members.push_back({r, r->mesh.get(), r->transform().version()});
    batchOf_[r] = it->second;
  }
  for (Batch& b : batches_) Bake(b);
}

void StaticBatches::Bake(Batch& batch) {
  auto mesh = std::make_shared<Mesh>();
  for (const Batch::Member& m : batch.members) {
    const Matrix4& world = m.renderer->transform().localToWorldMatrix();
    // Each member's indices count from its own first vertex, so they are shifted by the vertices
    // already merged.
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    for (const MeshVertex& v : m.mesh->vertices) mesh->vertices.push_back({Vector3(world * Vector4(v.position, 1)), v.uv});
    // A mirroring scale turns clockwise into counter-clockwise; swap two corners to keep the fronts.
    const bool mirrored = glm::determinant(world) < 0;
    const auto& idx = m.mesh->indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      mesh->indices.push_back(base + idx[i]);
      mesh->indices.push_back(base + idx[i + (mirrored ? 2 : 1)]);
      mesh->indices.push_back(base + idx[i + (mirrored ? 1 : 2)]);
    }
  }
  mesh->RecalculateBounds();
  batch.bounds = mesh->bounds;
  batch.mesh = std::move(mesh);
  batch.dirty = false;
}

bool StaticBatches::Release(const MeshRenderer& renderer) {
  auto it = batchOf_.find(&renderer);
  if (it == batchOf_.end()) return false;
  Batch& b = batches_[it->second];
  std::erase_if(b.members, [&](const Batch::Member& m) { return m.renderer == &renderer; });
  // Only marked here, so that several releases cost one rebuild.
  b.dirty = true;
  batchOf_.erase(it);
  return true;
}

// Reads through the stored renderer pointers, so a renderer must be released before it is
// destroyed. Run it before Refresh: afterwards each remaining member's mesh pointer matches the
// one its renderer still holds.
std::vector<MeshRenderer*> StaticBatches::ReleaseChanged() {
  std::vector<MeshRenderer*> changed;
  for (const Batch& b : batches_)
    for (const Batch::Member& m : b.members)
      if (m.renderer->material != b.material || m.renderer->mesh.get() != m.mesh ||
          m.renderer->transform().version() != m.transformVersion)
        changed.push_back(m.renderer);
  // Release erases from the member lists, so it waits until the walk over them is done.
  for (MeshRenderer* r : changed) Release(*r);
  return changed;
}

void StaticBatches::Refresh() {
  for (Batch& b : batches_)
    if (b.dirty) Bake(b);
}

}  // namespace zudav
