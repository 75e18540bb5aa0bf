/*
 * Checks how a scene's navigation settings are read and that the agent radius takes effect in the
 * walkable area. The first test parses JSON text directly and counts what is logged; the second
 * loads a small scene and pushes an agent against a wall.
 */
#include <gtest/gtest.h>

#include "Platform/Navigation/NavAgent.h"
#include "Platform/Navigation/NavSettings.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(NavSettings, ReadsTheScenesNavigationBlock) {
  struct Case {
    const char* json;
    float radius, cell;
    int tileSize;
    LogType logged;  // Info: nothing logged
  };
  // Without a cellSize the cell is a third of the radius: 0.9 gives 0.3, and the default 0.5 gives
  // 0.5 / 3. The bad inputs end up with the defaults; a misspelt key only warns, while a wrong
  // type or range is an error.
  const std::vector<Case> cases = {
      {R"({"agentRadius": 1.5, "cellSize": 0.3, "tileSize": 32})", 1.5f, 0.3f, 32, LogType::Info},
      {R"({"agentRadius": 0.9})", 0.9f, 0.3f, 64, LogType::Info},
      {R"({"agentRadius": "wide"})", 0.5f, 0.5f / 3, 64, LogType::Error},
      {R"({"cellSize": 0})", 0.5f, 0.5f / 3, 64, LogType::Error},
      {R"({"tileSize": 400})", 0.5f, 0.5f / 3, 64, LogType::Error},
      {R"({"agentRadus": 2})", 0.5f, 0.5f / 3, 64, LogType::Warning},
      {R"([1, 2])", 0.5f, 0.5f / 3, 64, LogType::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    test::TestWorld world;
    const std::string text = c.json;
    const NavSettings s = NavSettings::FromJson(&text);
    EXPECT_FLOAT_EQ(s.agentRadius, c.radius);
    EXPECT_FLOAT_EQ(s.cell(), c.cell);
    EXPECT_EQ(s.tileSize, c.tileSize);
    EXPECT_EQ(world.CountLog(LogType::Error), c.logged == LogType::Error ? 1 : 0);
    EXPECT_EQ(world.CountLog(LogType::Warning), c.logged == LogType::Warning ? 1 : 0);
  }
}

TEST(NavSettings, TheAgentRadiusKeepsAgentsFromWalls) {
  // Pushed against a wall, an agent's centre stops a radius (give or take a cell) from it.
  for (float radius : {0.5f, 2.0f}) {
    SCOPED_TRACE(radius);
    test::TestWorld world;
    world.LoadJson(R"({"navigation": {"agentRadius": )" + std::to_string(radius) + R"(, "cellSize": 0.2},
      "objects": [
        {"id": "floor", "static": true, "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"id": "wall", "static": true, "position": [0, 2, 0], "components": [{"type": "BoxCollider", "size": [40, 4, 1]}]},
        {"id": "agent", "position": [0, 0, -8], "components": [{"type": "NavAgent"}]}
      ]})");
    NavAgent& agent = *world.Object("agent").GetComponent<NavAgent>();
    for (int i = 0; i < 120; ++i) {
      // Set again before each step, since a set velocity lasts one frame. 120 frames at 10 units a
      // second would cover 20 units, well past the wall.
      agent.SetVelocity({0, 0, 10});
      world.Step();
    }
    // The wall's near face is at z = -0.5, so the centre stops near -1 for radius 0.5 and near
    // -2.5 for radius 2.
    EXPECT_NEAR(world.Object("agent").transform().position().z, -0.5f - radius, 0.25f);
  }
}

}  // namespace
}  // namespace zudav
