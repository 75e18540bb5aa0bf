#pragma once
// The unmoving part of a scene merged for drawing: the mesh renderers of objects marked static,
// grouped by material and layer into cells of the floor plan, each cell one world-space mesh. A
// member that later moves, changes mesh or material, or goes away leaves its batch (which is
// rebuilt without it) and is drawn on its own from then on.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

namespace zudav {

class StaticBatches {
 public:
  struct Batch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int layer = 0;
    Bounds bounds;
    bool dirty = false;
    struct Member {
      MeshRenderer* renderer;
      const Mesh* mesh;
      uint64_t transformVersion;
    };
    std::vector<Member> members;
  };

  // Replaces the batches with ones made of these renderers (the static ones among them).
  void Build(const std::vector<MeshRenderer*>& renderers);
  void Clear();

  bool Contains(const MeshRenderer& renderer) const { return batchOf_.contains(&renderer); }
  // Takes a renderer out of its batch; true when it was in one.
  bool Release(const MeshRenderer& renderer);
  // Releases the members that changed since they were merged; returns them.
  std::vector<MeshRenderer*> ReleaseChanged();
  // Rebuilds the meshes of batches that lost members.
  void Refresh();

  const std::vector<Batch>& batches() const { return batches_; }

 private:
  static void Bake(Batch& batch);
  std::vector<Batch> batches_;
  std::unordered_map<const MeshRenderer*, size_t> batchOf_;
};

}  // namespace zudav
