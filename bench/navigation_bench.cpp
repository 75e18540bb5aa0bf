// Navigation in a school-sized level (RoomsLevel.h) with the settings a school scene uses:
// building its nav mesh, planning across it, and one agent's step of a frame.
#include <benchmark/benchmark.h>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/StaticGeometry.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Navigation/TiledNavMesh.h"
#include "RoomsLevel.h"

namespace zudav {
namespace {

constexpr const char* kSchoolSettings = R"({"agentRadius": 1.0, "agentHeight": 4.0, "cellSize": 0.3})";

struct SchoolWorld {
  SchoolWorld() {
    Log::SetEchoToStderr(false);
    bench::RoomsLevel::Build(engine.activeScene());
    // The settings must be in the scene before the first engine step, because that step builds the
    // nav mesh from them.
    engine.activeScene().settings.push_back({"navigation", kSchoolSettings});
  }
  Engine engine;
};

void BM_NavMeshBuildRoomsLevel(benchmark::State& state) {
  SchoolWorld school;
  const std::string settings = kSchoolSettings;
  for (auto _ : state) {
    // The geometry is collected anew in each iteration, so the measured time covers gathering the
    // boxes as well as building the mesh from them.
    auto mesh = TiledNavMesh::Build(school.engine.Get<StaticGeometry>().Collect(school.engine.activeScene()),
                                    NavSettings::FromJson(&settings));
    benchmark::DoNotOptimize(mesh);
  }
}
BENCHMARK(BM_NavMeshBuildRoomsLevel)->Unit(benchmark::kMillisecond);

// An agent sent between opposite corners of the level, through rooms and corridors.
NavAgent& Walker(SchoolWorld& school) {
  SceneObject& teacher = school.engine.activeScene().CreateObject("Velko");
  // Crossing(1, 1) is (25, 0, 25), midway between room walls at 22.5 and 27.5, so the agent starts
  // clear of them.
  teacher.transform().SetPosition(bench::RoomsLevel::Crossing(1, 1));
  NavAgent& agent = teacher.AddComponent<NavAgent>();
  agent.speed = 20;
  agent.acceleration = 40;
  agent.angularSpeed = 720;
  // Starts the agent and builds the mesh, so callers can set a destination straight away.
  school.engine.Step(1.0f / 60);
  return agent;
}

void BM_NavPlanAcrossRoomsLevel(benchmark::State& state) {
  SchoolWorld school;
  NavAgent& agent = Walker(school);
  bool east = false;
  for (auto _ : state) {
    // Alternating between (237.5, 0, 12.5) and (12.5, 0, 237.5) keeps a request from repeating the
    // one before. Nothing steps the agent in this loop, so it plans from the same crossing each
    // time.
    east = !east;
    agent.SetDestination(east ? bench::RoomsLevel::RoomCentre(9, 0) : bench::RoomsLevel::RoomCentre(0, 9));
  }
}
BENCHMARK(BM_NavPlanAcrossRoomsLevel)->Unit(benchmark::kMicrosecond);

void BM_NavAgentStep(benchmark::State& state) {
  SchoolWorld school;
  NavAgent& agent = Walker(school);
  NavigationWorld& navigation = NavigationWorld::Current();
  int leg = 0;
  for (auto _ : state) {
    // A finished path is replaced with the clock stopped, which keeps planning out of the step's
    // time. Odd legs go to the far room at (237.5, 0, 237.5), even legs back to the starting
    // crossing.
    if (!agent.hasPath()) {
      state.PauseTiming();
      agent.SetDestination(++leg % 2 ? bench::RoomsLevel::RoomCentre(9, 9) : bench::RoomsLevel::Crossing(1, 1));
      state.ResumeTiming();
    }
    // Steps navigation directly, leaving the rest of an engine frame out of the measurement.
    navigation.NavigationStep(1.0f / 60);
  }
  state.counters["legs"] = leg;
}
BENCHMARK(BM_NavAgentStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zudav
