/*
 * Checks component lookup by type, using empty components spread over three objects: single
 * lookups, lists and searches across the whole scene. The loop runs twice, so the second pass
 * repeats each question after lookups of the other types have been answered.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace zudav {
namespace {

// Not derived from Component, so a Square or Cube holds it as a separate second base, and the
// expected pointer needs a cast.
struct Marked {
  virtual ~Marked() = default;
};
struct Shape : Component {};
struct Round : Shape {};
struct Square : Shape, Marked {};
struct Cube : Square {};
struct Plain : Component {};

// Lookups remember what each exact type is; asked in turns about several, each answer stays its own.
TEST(ComponentLookup, BasesFindTheirDerivedTypesOnly) {
  test::TestWorld world;
  SceneObject& mixed = world.scene().CreateObject("mixed");
  mixed.AddComponent<Plain>();
  Round& round = mixed.AddComponent<Round>();
  Cube& cube = mixed.AddComponent<Cube>();
  SceneObject& plain = world.scene().CreateObject("plain");
  plain.AddComponent<Plain>();
  SceneObject& square = world.scene().CreateObject("square");
  Square& s = square.AddComponent<Square>();

  for (int pass = 0; pass < 2; ++pass) {
    // Round and Cube are both Shapes; the one added first is expected.
    EXPECT_EQ(mixed.GetComponent<Shape>(), &round);
    EXPECT_EQ(mixed.GetComponent<Square>(), &cube);
    EXPECT_EQ(mixed.GetComponent<Cube>(), &cube);
    EXPECT_EQ(square.GetComponent<Cube>(), nullptr);
    EXPECT_EQ(square.GetComponent<Square>(), &s);
    EXPECT_EQ(plain.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(mixed.GetComponents<Shape>(), (std::vector<Shape*>{&round, &cube}));
    EXPECT_EQ(mixed.GetComponent<Marked>(), static_cast<Marked*>(&cube)) << "a base that is no component";
    EXPECT_EQ(FindObjectsOfType<Square>(), (std::vector<Square*>{&cube, &s}));
    EXPECT_EQ(FindObjectsOfType<Round>(), std::vector<Round*>{&round});
  }
}

}  // namespace
}  // namespace zudav
