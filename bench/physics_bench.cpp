// Physics queries in a school-sized level (RoomsLevel.h): sight rays, and the player's
// character controller walking a corridor; and closing a scene of very many colliders.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Physics/Physics.h"
#include "RoomsLevel.h"

namespace zudav {
namespace {

// Rays between random points of the level at eye height, as characters look for the player:
// unlimited length, sight layers, triggers ignored.
void BM_SightRayInRoomsLevel(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Engine engine;
  bench::RoomsLevel::Build(engine.activeScene());
  engine.Step(1.0f / 60);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(1, 249);
  std::vector<Ray> rays(1024);
  for (Ray& ray : rays) {
    const Vector3 from(across(random), 2, across(random)), to(across(random), 2, across(random));
    ray = Ray{from, glm::normalize(to - from)};
  }
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    auto hit = Physics::Raycast(rays[i++ % rays.size()], Physics::kInfinity, 769, QueryTriggers::Ignore);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit share"] = double(hits) / double(i);
}
BENCHMARK(BM_SightRayInRoomsLevel);

// A step of 0.2 a frame along the corridor south of the second row of rooms, touching its wall.
void BM_CharacterControllerMoveAlongAWall(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Engine engine;
  bench::RoomsLevel::Build(engine.activeScene());
  SceneObject& player = engine.activeScene().CreateObject("player");
  auto& cc = player.AddComponent<CharacterController>();
  cc.radius = 1;
  cc.height = 4;
  const Vector3 start(10, 2.01f, 25 - 1.5f);
  player.transform().SetPosition(start);
  engine.Step(1.0f / 60);
  float direction = 1;
  for (auto _ : state) {
    cc.Move({0.2f * direction, 0, 0.05f});
    const float x = player.transform().position().x;
    if (x > 240 || x < 10) direction = -direction;
  }
}
BENCHMARK(BM_CharacterControllerMoveAlongAWall);

// Closing a scene of 100,000 box colliders in rows that overlap their neighbours.
void BM_CloseSceneOfManyColliders(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Engine engine;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>("Colliders");
    engine.ActivateScene(std::move(scene));
    for (int i = 0; i < 100000; ++i) {
      SceneObject& box = engine.activeScene().CreateObject("box");
      box.transform().SetPosition({0.5f * float(i % 100), 3.0f * float(i / 100 % 100), 3.0f * float(i / 10000)});
      box.AddComponent<BoxCollider>();
    }
    engine.Step(1.0f / 60);
    state.ResumeTiming();
    engine.ActivateScene(std::make_unique<Scene>("Empty"));
  }
}
BENCHMARK(BM_CloseSceneOfManyColliders)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace zudav
