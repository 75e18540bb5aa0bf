// Visibility, cameras and the frame description without a window: what a headless run computes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Core/Screen.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ImageEffect.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace zudav::test {
namespace {

// Keeps what each frame would have drawn.
struct RecordingDevice : GraphicsDevice {
  // Totals over the cameras of the latest frame only, since Draw starts them again from 0.
  size_t meshDraws = 0, sprites = 0, imageOps = 0;
  bool skyHidden = false;  // in every camera's view
  void Draw(const Frame& frame) override {
    meshDraws = sprites = imageOps = 0;
    // Starts true only if there is a camera; otherwise a frame without cameras would count as one
    // with its sky hidden. One camera that sees the sky then makes it false.
    skyHidden = !frame.cameras.empty();
    for (const CameraFrame& c : frame.cameras) {
      skyHidden = skyHidden && c.skyHidden;
      meshDraws += c.meshes.size();
      sprites += c.sprites.size();
      imageOps += c.imageOps.size();
    }
  }
};

RecordingDevice& RecordFrames(TestWorld& world) {
  auto device = std::make_unique<RecordingDevice>();
  // Taken before the move: the pointer changes hands but the device stays where it is. The render
  // world owns it from then on, so the reference must not be used after the world is gone.
  RecordingDevice& recorded = *device;
  world.engine().Get<RenderWorld>().UseDevice(std::move(device));
  return recorded;
}

// The test data's assets (a material with holes) for as long as it lives.
struct TestDataAssets {
  // Initialised before the constructor's body runs, so it holds the root from before SetRoot.
  const std::string before = Assets::root();
  TestDataAssets() { Assets::SetRoot(ZUDAV_TEST_DATA); }
  ~TestDataAssets() { Assets::SetRoot(before); }
};

// A camera at the origin looking at a wall 10 ahead of it, `material` a file name in quotes or null.
std::string WallAhead(bool isStatic, float width, float height, const char* material, const std::string& more = "") {
  // The material goes into the JSON as it stands, which is why a file name must bring its own
  // quotes. `more` lands inside the objects array after the wall, so it must begin with a comma.
  return R"({"objects": [{"id": "eye", "components": [{"type": "Camera"}]},
    {"id": "wall", "static": )" + std::string(isStatic ? "true" : "false") + R"(, "position": [0, 0, 10], "scale": [)" +
         std::to_string(width) + ", " + std::to_string(height) + R"(, 1],
     "components": [{"type": "MeshRenderer", "material": )" + material + "}]}" + more + "]}";
}

constexpr const char* kScene = R"({"objects": [
  {"id": "eye", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 100}]},
  {"id": "box", "position": [0, 0, 10], "components": [{"type": "MeshRenderer"}]}]})";

TEST(Visibility, FollowsTheEnabledCamerasAsOfTheLastFrame) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& eye, SceneObject& box)> change;
    bool visible;
  };
  // Each change starts from a fresh world in which the box is seen, so a case that expects false
  // shows that its change alone hid the box. The far plane case, for instance, puts the box at 150
  // with the plane at 100.
  const Case cases[] = {
      {"in front", [](auto&, auto&) {}, true},
      {"behind the camera", [](auto&, SceneObject& b) { b.transform().SetPosition({0, 0, -10}); }, false},
      {"beyond the far plane", [](auto&, SceneObject& b) { b.transform().SetPosition({0, 0, 150}); }, false},
      {"off to the side", [](auto&, SceneObject& b) { b.transform().SetPosition({40, 0, 10}); }, false},
      {"half out at the edge", [](auto&, SceneObject& b) { b.transform().SetPosition({7, 0, 10}); }, true},
      {"on a layer the camera leaves out",
       [](SceneObject& e, SceneObject& b) {
         b.layer = 9;
         // Clears bit 9 alone, so the camera still draws the other layers.
         e.GetComponent<Camera>()->cullingMask = ~(1 << 9);
       },
       false},
      {"the camera disabled", [](SceneObject& e, auto&) { e.GetComponent<Camera>()->enabled = false; }, false},
      {"the renderer disabled", [](auto&, SceneObject& b) { b.GetComponent<MeshRenderer>()->enabled = false; }, false},
      {"seen by a second camera",
       [](SceneObject& e, auto&) {
         // The first camera now faces away from the box, so only the new one can see it: one
         // camera's view is enough.
         e.transform().SetEulerAngles({0, 180, 0});
         SceneObject& other = CreateObject("other");
         other.AddComponent<Camera>();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    world.LoadJson(kScene);
    world.Step();
    auto& box = *world.Object("box").GetComponent<MeshRenderer>();
    ASSERT_TRUE(box.isVisible());
    c.change(world.Object("eye"), world.Object("box"));
    // A disabled renderer is exempt, as it may stop being visible at once instead of at the next
    // frame.
    EXPECT_TRUE(box.isVisible() || !box.isActiveAndEnabled()) << "holds until the next frame is presented";
    world.Step();
    EXPECT_EQ(box.isVisible(), c.visible);
  }
}

TEST(Camera, MapsScreenPointsAndWorldPointsBothWays) {
  TestWorld world;
  Screen::width = 1280;
  Screen::height = 720;
  world.LoadJson(kScene);
  Camera& camera = *Camera::main();
  camera.transform().SetPosition({1, 2, 3});
  camera.transform().SetEulerAngles({10, 30, 0});
  // Half of 1280 by 720 is the middle of the picture, where the ray must run along the camera's
  // forward direction. The camera is moved and turned first, so that confusing world and camera
  // space would show.
  const Ray centre = camera.ScreenPointToRay({640, 360, 0});
  EXPECT_NEAR(glm::distance(centre.direction, camera.transform().forward()), 0, 1e-5f);
  for (const Vector3 screen : {Vector3(0, 0, 5), Vector3(1280, 720, 20), Vector3(100, 600, 1)}) {
    const Ray ray = camera.ScreenPointToRay(screen);
    // The z of a screen point is its depth along forward, while GetPoint measures along the
    // slanted ray. Dividing by the cosine between them converts one to the other: at 60 degrees
    // off the axis a depth of 5 would lie 10 along the ray.
    const float along = screen.z / glm::dot(ray.direction, camera.transform().forward());
    const Vector3 back = camera.WorldToScreenPoint(ray.GetPoint(along));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_NEAR(back.z, screen.z, 1e-3f);
  }
}

TEST(Camera, MainIsTheEnabledOneTaggedMainCamera) {
  TestWorld world;
  world.LoadJson(kScene);
  SceneObject& eye = world.Object("eye");
  Camera& other = CreateObject("other").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), eye.GetComponent<Camera>());
  eye.GetComponent<Camera>()->enabled = false;
  EXPECT_EQ(Camera::main(), nullptr);
  // No frame is stepped between these changes and the calls, so main() has to go by the tags and
  // enabled flags as they are now. The first camera keeps its tag and is passed over for being
  // disabled.
  other.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &other);
}

TEST(StaticBatches, MergeByMaterialAndLetGoOfWhatChanges) {
  TestWorld world;
  std::string objects = R"({"id": "eye", "position": [0, 0, -20], "components": [{"type": "Camera"}]})";
  // Rows of ten, half a unit apart. The division i / 10 is a whole-number one, so box 57 stands at
  // x = 7 * 0.5 = 3.5 and z = 1 + 5 * 0.5 = 3.5.
  for (int i = 0; i < 200; ++i)
    objects += R"(, {"id": "w)" + std::to_string(i) + R"(", "static": true, "position": [)" + std::to_string(i % 10 * 0.5f) +
               ", 0, " + std::to_string(1 + i / 10 * 0.5f) + R"(], "components": [{"type": "MeshRenderer"}]})";
  RecordingDevice& recorded = RecordFrames(world);
  world.LoadJson(R"({"objects": [)" + objects + "]}");
  world.Step();
  EXPECT_EQ(recorded.meshDraws, 1u) << "two hundred boxes of one material in one cell";

  SceneObject& moved = world.Object("w5");
  moved.transform().SetPosition({0, 3, 12});
  world.Step();
  EXPECT_EQ(recorded.meshDraws, 2u) << "the moved box is drawn on its own, the rest stay merged";
  EXPECT_TRUE(moved.GetComponent<MeshRenderer>()->isVisible());

  // A material object of its own takes w6 out of the batch although it has not moved; w7 is
  // inactive and is not drawn at all. That leaves three draws: the batch, w5 and w6.
  world.Object("w6").GetComponent<MeshRenderer>()->material = std::make_shared<Material>();
  world.Object("w7").SetActive(false);
  world.Step();
  EXPECT_EQ(recorded.meshDraws, 3u);
  const auto& batches = world.engine().Get<RenderWorld>().staticBatches().batches();
  ASSERT_EQ(batches.size(), 1u);
  // 200 less w5, w6 and w7. The merged mesh must shrink with the member list, or the boxes that
  // left would still be drawn in their old places; each box brings 24 vertices, four for each of
  // its six faces.
  EXPECT_EQ(batches[0].members.size(), 197u);
  EXPECT_EQ(batches[0].mesh->vertices.size(), 197u * 24);
}

TEST(Occlusion, LeavesOutOnlyWhatSolidStaticWallsWhollyHide) {
  struct Case {
    const char* name;
    Vector3 position;
    const char* wallMaterial;
    bool drawn;
  };
  // The wall's near edge is at x 5, z 9.5, so from the origin it covers up to about 5 / 9.5 * 20 =
  // 10.5 at z 20. A box one unit wide centred on 10.6 reaches 11.1 and shows past it.
  const Case cases[] = {
      {"behind the wall", {0, 0, 20}, "null", false},
      {"peeking past its edge", {10.6f, 0, 20}, "null", true},
      {"in front of it", {0, 0, 5}, "null", true},
      {"behind a wall with holes", {0, 0, 20}, "\"render_cutout.json\"", true},
  };
  // Declared outside the loop, so the asset root stays set while each world loads its wall's
  // material.
  const TestDataAssets assets;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    RecordingDevice& recorded = RecordFrames(world);
    world.LoadJson(WallAhead(true, 10, 10, c.wallMaterial, R"(, {"id": "box", "components": [{"type": "MeshRenderer"}]})"));
    world.Object("box").transform().SetPosition(c.position);
    world.Step();
    // The wall itself is one draw in each case, so 1 means the box was left out. The box is not
    // static and cannot merge with the wall.
    EXPECT_EQ(recorded.meshDraws, c.drawn ? 2u : 1u);
    EXPECT_TRUE(world.Object("box").GetComponent<MeshRenderer>()->isVisible()) << "visibility is the view's, walls or not";
  }
}

TEST(Occlusion, SkipsTheSkyOnlyWhereSolidStaticGeometryFillsTheView) {
  struct Case {
    const char* name;
    bool isStatic;
    float width;
    const char* material;
    bool skyHidden;
  };
  // The later cases each change one thing about the first: the width, the material or the static
  // flag. So each of the three is shown to be needed for hiding the sky.
  const Case cases[] = {
      {"a wall across the whole view", true, 100, "null", true},
      {"a wall narrower than the view", true, 4, "null", false},
      {"a wall with holes", true, 100, "\"render_cutout.json\"", false},
      {"a wall that may move", false, 100, "null", false},
  };
  const TestDataAssets assets;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    RecordingDevice& recorded = RecordFrames(world);
    world.LoadJson(WallAhead(c.isStatic, c.width, 100, c.material));
    world.Step();
    EXPECT_EQ(recorded.skyHidden, c.skyHidden);
  }
}

TEST(ImageEffects, RunHeadlessToo) {
  struct Counting : ImageEffect {
    int runs = 0;
    void OnRenderImage(const RenderImage& source, const RenderImage& destination) override {
      ++runs;
      // An effect has to pass the picture on itself; this one copies it through a default
      // material.
      Graphics::Blit(source, destination, Material());
    }
  };
  TestWorld world;
  world.LoadJson(kScene);
  auto& effect = world.Object("eye").AddComponent<Counting>();
  world.Step(3);
  EXPECT_EQ(effect.runs, 3);
  effect.enabled = false;
  world.Step();
  EXPECT_EQ(effect.runs, 3);
  Graphics::Blit({}, {}, Material());
  // Exactly one also shows that the three blits made inside the effect logged no warning.
  EXPECT_EQ(world.CountLog(LogType::Warning), 1) << "a blit outside an effect is only meaningful inside one";
}

TEST(RenderSettings, ComeFromTheScenesSettings) {
  TestWorld world;
  // The line break inside the text matters: fogColor stands on the second line, and the message
  // checked below names that line.
  world.LoadJson(R"({"settings": {"ambientLight": [0.5, 0, 0, 1], "fog": true, "fogDensity": 0.05,
                                  "fogColor": "grey"}, "objects": []})");
  const RenderSettings& s = RenderSettings::Current();
  EXPECT_EQ(s.ambientLight, Color(0.5f, 0, 0, 1));
  EXPECT_TRUE(s.fog);
  EXPECT_FLOAT_EQ(s.fogDensity, 0.05f);
  EXPECT_EQ(s.fogColor, RenderSettings().fogColor) << "a bad value keeps its default";
  ASSERT_EQ(world.CountLog(LogType::Error), 1);
  // rfind with position 0 can match only at the start, so this tests the beginning of the message
  // and leaves the reason after it free.
  EXPECT_EQ(world.log().back().message.rfind("Test.json:2: scene \"Test\", setting \"fogColor\": ", 0), 0u)
      << world.log().back().message;
  world.LoadJson(R"({"objects": []})", "Next");
  EXPECT_EQ(RenderSettings::Current().ambientLight, Color(1)) << "each scene starts from the defaults";
}

}  // namespace
}  // namespace zudav::test
