#pragma once
#include <memory>

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/CollisionMesh.h"

namespace zudav {

// Triangles that rays hit from their front only. The built-in "box" is a solid box, so it can
// also be a trigger volume; other meshes are surfaces.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<CollisionMesh> mesh;

  ColliderShape shape() const override;
};

}  // namespace zudav
