#pragma once
// An open hall 200 units square for one character at a time: the player (a character controller
// tagged "Player", which the test moves) at the origin, a screen north of it that hides it from
// what stands further north, and a wander target whose hallway locations (0..15) are all one spot
// and whose others another, so a character's next destination is known.
#include <string>

namespace zudav::test {

inline constexpr float kHallwaySpotX = 0, kHallwaySpotZ = 40;
inline constexpr float kSchoolSpotX = 40, kSchoolSpotZ = 40;

inline std::string CharacterHall(const std::string& objects) {
  std::string locations;
  for (int i = 0; i < 29; ++i) locations += std::string(i ? ", " : "") + (i < 16 ? "\"hallSpot\"" : "\"roomSpot\"");
  return R"({
  "navigation": {"agentRadius": 1, "agentHeight": 4, "cellSize": 0.5},
  "objects": [
    {"id": "floor", "static": true, "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
    {"id": "Player", "tag": "Player", "position": [0, 4, 0], "components": [
      {"type": "CharacterController", "radius": 1, "height": 8}
    ]},
    {"id": "screen", "position": [0, 4, 6], "components": [{"type": "BoxCollider", "size": [20, 10, 1]}]},
    {"id": "hallSpot", "position": [)" + std::to_string(kHallwaySpotX) + ", 0, " + std::to_string(kHallwaySpotZ) + R"(]},
    {"id": "roomSpot", "position": [)" + std::to_string(kSchoolSpotX) + ", 0, " + std::to_string(kSchoolSpotZ) + R"(]},
    {"id": "wanderTarget", "components": [{"type": "AILocationSelectorScript", "newLocation": [)" + locations + R"(]}]},
    )" + objects + R"(
  ]
})";
}

}  // namespace zudav::test
