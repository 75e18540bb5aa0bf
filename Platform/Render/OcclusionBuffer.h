#pragma once
// A coarse software depth buffer of one view, filled with the static geometry, against which boxes
// are tested before they are drawn: inside a building most of what lies in the view is behind a
// wall, and on a software rasteriser every hidden triangle still costs. It is conservative: a pixel
// counts as covered only where a front-facing face covers all of it, at that face's farthest depth,
// so nothing that could show is ever left out. The two triangles of a quad are filled as one face,
// or the crack along their shared edge would let everything behind show through. It serves drawing only; visibility
// (Renderer::isVisible) stays the frustum's.
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Render/Mesh.h"

namespace zudav {

class OcclusionBuffer {
 public:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 90;

  // Starts a view: OpenGL clip space from `viewProjection`, nothing covered.
  void Begin(const Matrix4& viewProjection, float nearPlane, float farPlane);
  // Adds the front faces of a mesh whose vertices are already in world space; it must be drawn
  // solid, without holes.
  void AddOccluder(const Mesh& worldMesh);
  // False only when every pixel the box could touch is covered by something nearer than all of it.
  bool MayShow(const Bounds& box) const;
  // True when faces nearer than the far plane reach the middle of every pixel: no sky can show
  // then (at this coarseness, an opening narrower than a pixel of it would go unseen).
  bool Full() const;

 private:
  // A convex, planar face of three or four corners in clip space.
  void Rasterise(const Vector4* clip, int count);
  // A convex polygon on screen, counter-clockwise, at one depth.
  void Fill(const Vector2* corners, int count, float depth);
  Vector2 ToPixels(const Vector4& clip) const;

  Matrix4 viewProjection_{1};
  float near_ = 0.1f;
  float far_ = 1000;
  std::vector<float> depth_ = std::vector<float>(kWidth * kHeight);
  std::vector<uint8_t> reached_ = std::vector<uint8_t>(kWidth * kHeight);
  int unreached_ = kWidth * kHeight;
  std::vector<Vector4> clip_;
};

}  // namespace zudav
