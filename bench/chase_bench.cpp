// The teacher chasing the player through a school-sized level: a 250 x 250 floor divided into a
// 10 x 10 grid of rooms by wall segments, each room with a few desks, thousands of static boxes in
// all. The teacher hears where the player is every second and sees them whenever nothing on its
// sight layers stands between; the player walks a loop round the outer corridor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/SceneFile.h"
#include "Scripts/Characters/VelkoScript.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCells = 10;
constexpr float kCell = 25;  // a room's side
constexpr float kDoorGap = 5;

std::string Box(const std::string& id, float x, float y, float z, float sx, float sy, float sz) {
  auto n = [](float v) { return std::to_string(v); };
  return R"({"id": ")" + id + R"(", "static": true, "position": [)" + n(x) + "," + n(y) + "," + n(z) +
         R"(], "components": [{"type": "BoxCollider", "size": [)" + n(sx) + "," + n(sy) + "," + n(sz) + "]}]},\n";
}

// Walls along each room's south and west sides in 5-unit segments, leaving a door gap in the
// middle of each; four desks a room.
std::string School(int& boxes) {
  std::string objects = Box("floor", 125, -0.5f, 125, 250, 1, 250);
  boxes = 1;
  const int segments = static_cast<int>(kCell / kDoorGap);
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      const float x0 = i * kCell, z0 = j * kCell;
      for (int s = 0; s < segments; ++s) {
        if (s == segments / 2) continue;
        const float along = s * kDoorGap + kDoorGap / 2;
        if (j > 0) objects += Box("wz" + std::to_string(boxes++), x0 + along, 5, z0, kDoorGap, 10, 1);
        if (i > 0) objects += Box("wx" + std::to_string(boxes++), x0, 5, z0 + along, 1, 10, kDoorGap);
      }
      for (int d = 0; d < 24; ++d) {
        const float dx = 4 + (d % 6) * 3.2f, dz = 4 + (d / 6) * 4.5f;
        objects += Box("desk" + std::to_string(boxes++), x0 + dx, 0.75f, z0 + dz, 1.6f, 1.5f, 1);
      }
    }
  }
  std::string locations, ids;
  for (int k = 0; k < 29; ++k) {
    const float x = 12.5f + (k % 10) * kCell, z = 12.5f + (k / 10) * 3 * kCell;
    locations += R"({"id": "loc)" + std::to_string(k) + R"(", "position": [)" + std::to_string(x) + ", 0, " +
                 std::to_string(z) + "]},\n";
    ids += std::string(k ? ", " : "") + "\"loc" + std::to_string(k) + "\"";
  }
  return R"({"navigation": {"agentRadius": 1.0, "agentHeight": 8.0, "cellSize": 0.5}, "objects": [)" + objects +
         locations + R"(
    {"id": "wanderTarget", "components": [{"type": "AILocationSelectorScript", "newLocation": [)" + ids + R"(]}]},
    {"id": "Player", "tag": "Player", "position": [240, 4, 240],
     "components": [{"type": "CapsuleCollider", "radius": 1.5, "height": 8}]},
    {"id": "Velko", "position": [12, 4, 12], "components": [
      {"type": "NavAgent", "speed": 0, "acceleration": 400, "angularSpeed": 720, "autoBraking": false,
       "baseOffset": 4, "radius": 1, "height": 8},
      {"type": "CapsuleCollider", "radius": 1.5, "height": 8},
      {"type": "SphereCollider", "isTrigger": true, "radius": 2.5},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "VelkoScript", "speed": 11.5, "waitTime": 0, "player": "Player", "wanderTarget": "wanderTarget",
       "wanderer": "wanderTarget", "slap": "Sounds/Effects/Slap.wav", "music": "Velko"}
    ]}
  ]})";
}

// A point on the loop round the outer corridor, `t` seconds into the walk.
Vector3 PlayerAt(float t) {
  const float perimeter = 4 * 225, d = std::fmod(t * 10, perimeter);
  const float side = std::floor(d / 225), along = d - side * 225;
  const float lo = 12.5f, hi = 237.5f;
  if (side == 0) return {hi, 4, hi - along};
  if (side == 1) return {hi - along, 4, lo};
  if (side == 2) return {lo, 4, lo + along};
  return {lo + along, 4, hi};
}

void BM_TeacherChase(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Engine engine;
  UseSceneFiles(engine);
  int boxes = 0;
  engine.ActivateScene(ReadScene("ChaseBench", School(boxes), "ChaseBench.json"));
  engine.Step(kFrame);  // starts, builds the nav mesh
  SceneObject& player = *FindObject("Player");
  VelkoScript& velko = *FindObject("Velko")->GetComponent<VelkoScript>();
  uint64_t frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame) * kFrame;
    player.transform().SetPosition(PlayerAt(t));
    if (frame % 60 == 0) velko.Hear(player.transform().position(), 8);
    engine.Step(kFrame);
    ++frame;
  }
  state.counters["static_boxes"] = boxes;
  Log::SetEchoToStderr(true);
}
BENCHMARK(BM_TeacherChase)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace zudav
