/*
 * Walks the player through exit triggers laid beside the test school and checks the controller's
 * count, the entrances' heights and walls, and the switch sound. The one test runs on a single
 * school from start to end, so counts, heights and materials carry over from visit to visit and
 * the order of the visits matters.
 */
#include "Scripts/GameFlow/NearExitTriggerScript.h"

#include <gtest/gtest.h>

#include "Platform/Render/MeshRenderer.h"
#include "Scripts/GameFlow/EntranceScript.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::SchoolFixture;

// Four exits in a row along z = -30, each lowering its own entrance.
std::string NearExits() {
  std::string out = "[";
  for (int i = 0; i < 4; ++i) {
    // The x positions come out as -30, -10, 10 and 30, so boxes 6 wide stand well apart and a
    // visit touches just one.
    out += std::string(i ? "," : "") + R"({"id": "nearExit)" + std::to_string(i) + R"(", "position": [)" +
           std::to_string(-30 + 20 * i) + R"(, 4, -30], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [6, 6, 6]},
      {"type": "NearExitTriggerScript", "gc": "gc", "es": "entrance)" + std::to_string(i) + R"("}]})";
  }
  return out + "]";
}

// Walks the player into an exit's trigger and out again.
void Visit(SchoolFixture& s, int exit) {
  Transform& player = s.world.Object("Player").transform();
  player.SetPosition({-30.0f + 20 * exit, 4, -30});
  s.world.Step(3);
  // This spot is outside all four boxes, so the next visit, even to the same exit, is a new entry.
  player.SetPosition({0, 4, 0});
  s.world.Step(3);
}

float Height(SchoolFixture& s, int entrance) {
  return s.world.Object("entrance" + std::to_string(entrance)).transform().position().y;
}

TEST(NearExitTrigger, DuringTheFinaleEachExitCountsOnceUpToThree) {
  SchoolFixture s("story", NearExits());
  s.world.Step();
  GameControllerScript& gc = s.gc();
  const auto authoredWall = s.Get<MeshRenderer>("entrance0").material;
  Visit(s, 0);
  EXPECT_EQ(gc.exitsReached, 0) << "outside the finale";

  // One short of the 30 that start the finale; CollectNotebook adds the last one and switches the
  // mode itself.
  gc.notebooks = 29;
  gc.CollectNotebook();
  ASSERT_TRUE(gc.finaleMode);
  ASSERT_EQ(Height(s, 0), 10);
  struct Step {
    int exit, exitsReached;
    float heightOfItsEntrance;
  };
  // The second visit to the first exit counts nothing and leaves its entrance where it is.
  const Step visits[] = {{0, 1, 0}, {0, 1, 0}, {1, 2, 0}, {2, 3, 0}, {3, 3, 10}};
  for (const Step& v : visits) {
    Visit(s, v.exit);
    EXPECT_EQ(gc.exitsReached, v.exitsReached) << "exit " << v.exit;
    EXPECT_EQ(Height(s, v.exit), v.heightOfItsEntrance) << "exit " << v.exit;
  }
  EXPECT_EQ(s.Get<MeshRenderer>("entrance0").material, s.world.Object("entrance0").GetComponent<EntranceScript>()->map);
  EXPECT_NE(s.Get<MeshRenderer>("entrance0").material, authoredWall);
  // Exit 3 came after three others had counted, so its entrance stayed up at 10 and kept its wall.
  EXPECT_EQ(s.Get<MeshRenderer>("entrance3").material, authoredWall);
  EXPECT_EQ(s.Played("Switch.wav").size(), 3u);
}

}  // namespace
}  // namespace zudav
