#pragma once
// The solid, unmoving shape of a scene as world-space triangles. The facility that owns the shapes
// (physics) provides it and the ones that plan over it (navigation) read it, so neither includes
// the other.
#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Subsystem.h"

namespace zudav {

// A triangle's front is the side (b - a) x (c - a) points to: clockwise seen from the front.
struct TriangleSoup {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;  // three a triangle

  void Append(const TriangleSoup& other, const Matrix4& transform);
};

class StaticGeometry : public Subsystem {
 public:
  using Provider = std::function<void(const Scene&, TriangleSoup&)>;
  void SetProvider(Provider provider) { provider_ = std::move(provider); }

  TriangleSoup Collect(const Scene& scene) const {
    TriangleSoup soup;
    if (provider_) provider_(scene, soup);
    return soup;
  }

 private:
  Provider provider_;
};

inline void TriangleSoup::Append(const TriangleSoup& other, const Matrix4& transform) {
  const auto base = static_cast<uint32_t>(vertices.size());
  for (const Vector3& v : other.vertices) vertices.push_back(Vector3(transform * Vector4(v, 1)));
  // A mirroring transform turns clockwise into counter-clockwise; swap two corners to keep the fronts.
  const bool mirrored = glm::determinant(Matrix4(transform)) < 0;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
    indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

}  // namespace zudav
