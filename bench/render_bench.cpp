// The renderer's own work per frame in a school-sized scene (3,570 static boxes in a 30 x 30 grid
// of 10-unit cells, the camera walking a hallway, 50 sprites), without drawing: visibility alone (headless), and the whole frame
// description with static batches and occlusion culling (what a window's device is handed). The
// frame rate in a window is measured by the runner: see tests/data/render_school.py.
#include <benchmark/benchmark.h>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Render/SpriteRenderer.h"

namespace zudav {
namespace {

struct CountingDevice : GraphicsDevice {
  size_t draws = 0;
  void Draw(const Frame& frame) override { draws = frame.cameras.empty() ? 0 : frame.cameras[0].meshes.size(); }
};

Transform& BuildSchool(Engine& engine) {
  std::vector<std::shared_ptr<Material>> materials(4);
  for (auto& m : materials) m = std::make_shared<Material>();
  auto add = [&](const Vector3& position, const Vector3& scale, int material) {
    SceneObject& o = engine.activeScene().CreateObject("Wall");
    o.isStatic = true;
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    o.AddComponent<MeshRenderer>().material = materials[material];
  };
  for (int x = 0; x < 30; ++x)
    for (int z = 0; z < 30; ++z) {
      if (x != 15) add({x * 10.0f + 5, 5, z * 10.0f}, {10, 10, 1}, (x + z) % 4);  // a hallway down x = 155
      add({x * 10.0f, 5, z * 10.0f + 5}, {1, 10, 10}, (x * z) % 4);
      add({x * 10.0f, 5, z * 10.0f}, {1.2f, 10, 1.2f}, 0);
      add({x * 10.0f + 5, 0, z * 10.0f + 5}, {10, 0.1f, 10}, 1);
    }
  auto sprite = Sprite::Of(Texture::FromPixels(1, 1, {255, 255, 255, 255}));
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = engine.activeScene().CreateObject("Sprite");
    o.transform().SetPosition({155, 2, 10.0f + i * 5});
    o.AddComponent<SpriteRenderer>().sprite = sprite;
  }
  SceneObject& eye = engine.activeScene().CreateObject("Eye");
  eye.AddComponent<Camera>().farClipPlane = 200;
  eye.transform().SetPosition({155, 5, 2});
  engine.Get<RenderWorld>().SceneActivated(engine.activeScene());
  return eye.transform();
}

void WalkAndPresent(benchmark::State& state, bool drawing) {
  Log::SetEchoToStderr(false);
  Engine engine;
  CountingDevice* device = nullptr;
  if (drawing) {
    auto owned = std::make_unique<CountingDevice>();
    device = owned.get();
    engine.Get<RenderWorld>().UseDevice(std::move(owned));
  }
  Transform& eye = BuildSchool(engine);
  int frame = 0;
  for (auto _ : state) {
    eye.SetPosition({155, 5, 2 + (frame++ % 600) * 0.4f});
    engine.Get<RenderWorld>().Present();
  }
  if (device) state.counters["draws"] = double(device->draws);
}

void BM_RenderVisibilityHeadless(benchmark::State& state) { WalkAndPresent(state, false); }
void BM_RenderFrameWithOcclusion(benchmark::State& state) { WalkAndPresent(state, true); }
BENCHMARK(BM_RenderVisibilityHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderFrameWithOcclusion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zudav
