#include "Platform/Render/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zudav {

void OcclusionBuffer::Begin(const Matrix4& viewProjection, float nearPlane, float farPlane) {
  viewProjection_ = viewProjection;
  near_ = nearPlane;
  far_ = farPlane;
  std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity());
  std::fill(reached_.begin(), reached_.end(), uint8_t{0});
  unreached_ = kWidth * kHeight;
}

bool OcclusionBuffer::Full() const { return unreached_ == 0; }

Vector2 OcclusionBuffer::ToPixels(const Vector4& clip) const {
  return {(clip.x / clip.w + 1) * 0.5f * kWidth, (clip.y / clip.w + 1) * 0.5f * kHeight};
}

void OcclusionBuffer::AddOccluder(const Mesh& mesh) {
  clip_.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) clip_[i] = viewProjection_ * Vector4(mesh.vertices[i].position, 1);
  const auto& idx = mesh.indices;
  for (size_t i = 0; i + 2 < idx.size();) {
    // Triangles (a, b, c), (a, c, d) make the quad (a, b, c, d).
    const bool quad = i + 5 < idx.size() && idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2];
    const Vector4 corners[4] = {clip_[idx[i]], clip_[idx[i + 1]], clip_[idx[i + 2]], quad ? clip_[idx[i + 5]] : Vector4(0)};
    Rasterise(corners, quad ? 4 : 3);
    i += quad ? 6 : 3;
  }
}

void OcclusionBuffer::Rasterise(const Vector4* clip, int count) {
  // Clip against the near plane (w = near); what remains has at most one corner more.
  Vector4 kept[5];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const Vector4& a = clip[i];
    const Vector4& b = clip[(i + 1) % count];
    const float da = a.w - near_, db = b.w - near_;
    if (da >= 0) kept[n++] = a;
    if ((da >= 0) != (db >= 0)) kept[n++] = a + (b - a) * (da / (da - db));
  }
  if (n < 3) return;
  float depth = 0;
  Vector2 p[5];
  for (int i = 0; i < n; ++i) {
    depth = std::max(depth, kept[i].w);
    p[n - 1 - i] = ToPixels(kept[i]);  // reversed: front faces, clockwise on screen, turn counter-clockwise
  }
  float twiceArea = 0;
  for (int i = 0; i < n; ++i) twiceArea += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  if (twiceArea <= 0) return;  // a back face, or one seen edge on
  // A quad that is not convex on screen (not planar) is left out rather than filled wrongly.
  for (int i = 0; i < n; ++i) {
    const Vector2 e1 = p[(i + 1) % n] - p[i], e2 = p[(i + 2) % n] - p[(i + 1) % n];
    if (e1.x * e2.y - e1.y * e2.x < 0) return;
  }
  Fill(p, n, depth);
}

void OcclusionBuffer::Fill(const Vector2* corners, int count, float depth) {
  Vector2 low = corners[0], high = corners[0];
  for (int i = 1; i < count; ++i) {
    low = glm::min(low, corners[i]);
    high = glm::max(high, corners[i]);
  }
  const int x0 = std::max(0, int(std::floor(low.x))), x1 = std::min(kWidth - 1, int(std::ceil(high.x)));
  const int y0 = std::max(0, int(std::floor(low.y))), y1 = std::min(kHeight - 1, int(std::ceil(high.y)));
  if (x0 > x1 || y0 > y1) return;
  // Edge functions, stepped along each row: positive inside, less a margin that keeps a pixel out
  // unless its whole square is inside.
  struct Edge {
    float stepX, stepY, atOrigin, margin;
  };
  Edge edges[5];
  for (int i = 0; i < count; ++i) {
    const Vector2 from = corners[i], d = corners[(i + 1) % count] - from;
    const float margin = 0.5f * (std::abs(d.x) + std::abs(d.y));
    edges[i] = Edge{-d.y, d.x, d.y * from.x - d.x * from.y - margin, margin};
  }
  const bool withinFar = depth <= far_;
  for (int y = y0; y <= y1; ++y) {
    float* row = depth_.data() + size_t(y) * kWidth;
    uint8_t* reachedRow = reached_.data() + size_t(y) * kWidth;
    const float py = y + 0.5f, px = x0 + 0.5f;
    float e[5];
    for (int k = 0; k < count; ++k) e[k] = edges[k].atOrigin + edges[k].stepX * px + edges[k].stepY * py;
    for (int x = x0; x <= x1; ++x) {
      bool inside = true, centre = true;
      for (int k = 0; k < count; ++k) {
        inside = inside && e[k] >= 0;
        centre = centre && e[k] + edges[k].margin >= 0;
        e[k] += edges[k].stepX;
      }
      if (inside) row[x] = std::min(row[x], depth);
      if (centre && withinFar && !reachedRow[x]) {
        reachedRow[x] = 1;
        --unreached_;
      }
    }
  }
}

bool OcclusionBuffer::MayShow(const Bounds& box) const {
  Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
    const Vector4 clip = viewProjection_ * Vector4(corner, 1);
    if (clip.w < near_) return true;  // reaches past the camera: too close to judge
    const Vector2 p = ToPixels(clip);
    low = glm::min(low, p);
    high = glm::max(high, p);
    nearest = std::min(nearest, clip.w);
  }
  const int x0 = std::max(0, int(std::floor(low.x))), x1 = std::min(kWidth - 1, int(std::floor(high.x)));
  const int y0 = std::max(0, int(std::floor(low.y))), y1 = std::min(kHeight - 1, int(std::floor(high.y)));
  if (x0 > x1 || y0 > y1) return true;  // off this buffer: the frustum decides
  for (int y = y0; y <= y1; ++y) {
    const float* row = depth_.data() + size_t(y) * kWidth;
    for (int x = x0; x <= x1; ++x)
      if (row[x] >= nearest) return true;
  }
  return false;
}

}  // namespace zudav
