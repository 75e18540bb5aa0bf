#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Serialization/Codec.h"

namespace zudav {

enum class NavObstacleShape { Box, Cylinder };

// A box, or an upright cylinder as wide as the larger of size.x and size.z, that agents walk
// around while it is enabled. The object's scale and yaw apply.
class NavObstacle : public Component {
 public:
  NavObstacleShape shape = NavObstacleShape::Box;
  Vector3 center{0};
  Vector3 size{1};

  void OnEnable() override;
  void OnDisable() override;
};

// Scene files name the shape: "box" or "cylinder".
template <>
struct Codec<NavObstacleShape> {
  static void Read(NavObstacleShape& out, const Json& j, ReadContext&) {
    if (j == "box") out = NavObstacleShape::Box;
    else if (j == "cylinder") out = NavObstacleShape::Cylinder;
    else throw FieldError("expected \"box\" or \"cylinder\"");
  }
  static Json Write(const NavObstacleShape& v) { return v == NavObstacleShape::Box ? "box" : "cylinder"; }
};

}  // namespace zudav
