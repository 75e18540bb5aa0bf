#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Records each hook with the frame it ran in.
// Awake runs inside AddComponent, before a caller could hand the recorder anything.
std::vector<std::string>* g_sink = nullptr;

struct Recorder : Component {
  std::vector<std::string>* out = g_sink;
  void Note(const char* what) { out->push_back(std::string(what) + "@" + std::to_string(Time::frameCount)); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

using Calls = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAcrossFrames) {
  struct Case {
    const char* name;
    std::function<void(test::TestWorld&, SceneObject&, Recorder&)> act;  // runs after frame 1
    Calls expected;
  };
  const std::vector<Case> cases = {
      {"created before the first frame", [](auto&, auto&, auto&) {},
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "Update@2", "LateUpdate@2"}},
      {"deactivated then destroyed",
       [](auto&, SceneObject& o, auto&) {
         o.SetActive(false);
         Destroy(o);
       },
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1", "OnDestroy@2"}},
      {"disabled stops updates but keeps the object",
       [](auto&, auto&, Recorder& r) { r.enabled = false; },
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;  // outlives the world, whose end still reports OnDisable/OnDestroy
    test::TestWorld world;
    SceneObject& o = world.scene().CreateObject("o");
    g_sink = &calls;
    o.AddComponent<Recorder>();
    world.Step();
    c.act(world, o, *o.GetComponent<Recorder>());
    world.Step();
    EXPECT_EQ(calls, c.expected);
  }
}

TEST(Lifecycle, ComponentAddedDuringAFrameStartsInTheNext) {
  Calls calls;
  test::TestWorld world;
  struct Spawner : Component {
    void Update() override {
      if (Time::frameCount == 1) gameObject().AddComponent<Recorder>();
    }
  };
  g_sink = &calls;
  world.scene().CreateObject("s").AddComponent<Spawner>();
  world.Step(2);
  EXPECT_EQ(calls, (Calls{"Awake@1", "OnEnable@1", "Start@2", "Update@2", "LateUpdate@2"}));
}

TEST(Lifecycle, DestroyedObjectReadsAsAbsentAfterTheFrame) {
  test::TestWorld world;
  SceneObject& parent = world.scene().CreateObject("parent");
  SceneObject& child = world.scene().CreateObject("child", &parent.transform());
  Ref<SceneObject> parentRef(&parent), childRef(&child);
  Ref<Transform> childTransform(&child.transform());
  Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the frame ends
  world.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childTransform);
  EXPECT_EQ(FindObject("child"), nullptr);
}

}  // namespace
}  // namespace zudav
