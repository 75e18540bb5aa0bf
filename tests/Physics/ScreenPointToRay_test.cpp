/*
 * Checks the direction of rays through points of a 1600 x 900 view, for a camera that looks ahead,
 * to the right or down. The camera's position must come back unchanged as the ray's origin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/Math.h"

namespace zudav {
namespace {

TEST(ScreenPointToRay, GoesThroughThePointOfTheView) {
  struct Case {
    const char* name;
    Vector3 rotation;  // Euler degrees of the camera
    Vector2 point;     // on a 1600 x 900 screen, from the bottom-left corner
    Vector3 expected;  // direction
  };
  const float up = std::tan(glm::radians(30.0f));  // half of a 60 degree view
  // The 60 degrees are the vertical angle, so the width follows from the aspect ratio: 0.577 * 16
  // / 9 is about 1.026.
  const float side = up * 1600.0f / 900.0f;
  // For the camera looking down, forward becomes -y and the top of the view points to +z, so its
  // top edge gives (0, -1, up).
  const std::vector<Case> cases = {
      {"centre", {0, 0, 0}, {800, 450}, {0, 0, 1}},
      {"top edge", {0, 0, 0}, {800, 900}, glm::normalize(Vector3(0, up, 1))},
      {"bottom-left corner", {0, 0, 0}, {0, 0}, glm::normalize(Vector3(-side, -up, 1))},
      {"right edge", {0, 0, 0}, {1600, 450}, glm::normalize(Vector3(side, 0, 1))},
      {"centre of a camera turned right", {0, 90, 0}, {800, 450}, {1, 0, 0}},
      {"top edge of a camera looking down", {90, 0, 0}, {800, 900}, glm::normalize(Vector3(0, -1, up))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 position(1, 2, 3);
    const Ray ray = math::ScreenPointToRay(position, math::Euler(c.rotation), 60, {1600, 900}, c.point);
    EXPECT_EQ(ray.origin, position);
    EXPECT_NEAR(ray.direction.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(ray.direction.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(ray.direction.z, c.expected.z, 1e-5f);
  }
}

}  // namespace
}  // namespace zudav
