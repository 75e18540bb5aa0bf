#include "Scripts/GameFlow/NearExitTriggerScript.h"

#include <gtest/gtest.h>

#include "Platform/Render/MeshRenderer.h"
#include "Scripts/GameFlow/EntranceScript.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::SchoolFixture;

constexpr const char* kNearExit = R"([
  {"id": "nearExit", "position": [0, 4, -30], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [6, 6, 6]},
    {"type": "NearExitTriggerScript", "gc": "gc", "es": "entrance0"}]}
])";

// Walks the player into the trigger and out again.
void Visit(SchoolFixture& s) {
  Transform& player = s.world.Object("Player").transform();
  player.SetPosition({0, 4, -30});
  s.world.Step(3);
  player.SetPosition({0, 4, 0});
  s.world.Step(3);
}

TEST(NearExitTrigger, DuringTheFinaleEachVisitCountsAnExitUpToThree) {
  SchoolFixture s("story", kNearExit);
  s.world.Step();
  GameControllerScript& gc = s.gc();
  const auto authoredWall = s.Get<MeshRenderer>("entrance0").material;
  Visit(s);
  EXPECT_EQ(gc.exitsReached, 0) << "outside the finale";

  gc.notebooks = 29;
  gc.CollectNotebook();
  ASSERT_TRUE(gc.finaleMode);
  Transform& entrance = s.world.Object("entrance0").transform();
  ASSERT_EQ(entrance.position().y, 10);
  const std::vector<std::pair<int, float>> visits = {{1, 0}, {2, -10}, {3, -20}, {3, -20}};
  for (auto [exits, height] : visits) {
    Visit(s);
    EXPECT_EQ(gc.exitsReached, exits);
    EXPECT_EQ(entrance.position().y, height);
  }
  EXPECT_NE(s.Get<MeshRenderer>("entrance0").material, authoredWall);
  EXPECT_EQ(s.Get<MeshRenderer>("entrance0").material, s.world.Object("entrance0").GetComponent<EntranceScript>()->map);
  EXPECT_EQ(s.Get<MeshRenderer>("entrance1").material, authoredWall);
  EXPECT_EQ(s.Played("Switch.wav").size(), 3u);
}

}  // namespace
}  // namespace zudav
