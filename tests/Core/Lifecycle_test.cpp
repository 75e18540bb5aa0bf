/*
 * Fixes the order and the frame in which component hooks run, from Awake to OnDestroy. A Recorder
 * writes each hook with the current frame number into a list that the test compares as a whole, so
 * a missing, extra or late call shows up. The list is handed over through the global g_sink, which
 * has to be set before a Recorder is added. Work done between two steps carries the number of the
 * frame just finished, and 0 before the first.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Records each hook with the frame it ran in.
// Awake runs inside AddComponent, before a caller could hand the recorder anything.
std::vector<std::string>* g_sink = nullptr;

// Takes its list from g_sink while it is being constructed, so a later change of g_sink does not
// redirect a Recorder that already exists.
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

// Each case runs two frames, with one action before the first and one between them. An action
// after frame 1 is stamped @1 if its hook runs at once, and @2 if the hook waits for the second
// frame.
TEST(Lifecycle, HooksRunInOrderAcrossFrames) {
  using Act = std::function<void(SceneObject&, Recorder&)>;
  struct Case {
    const char* name;
    Act before;  // runs once the component exists, before frame 1
    Act after;   // runs after frame 1
    Calls expected;
  };
  const Act nothing = [](auto&, auto&) {};
  const std::vector<Case> cases = {
      {"created before the first frame", nothing, nothing,
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "Update@2", "LateUpdate@2"}},
      {"deactivated then destroyed", nothing,
       [](SceneObject& o, auto&) {
         // Deactivating reports OnDisable at once, so the destruction at the end of frame 2 adds
         // only OnDestroy. An object still active when destroyed gets both hooks together, as the
         // component case below shows.
         o.SetActive(false);
         Destroy(o);
       },
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1", "OnDestroy@2"}},
      {"disabled stops updates but keeps the object", nothing, [](auto&, Recorder& r) { r.enabled = false; },
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1"}},
      {"deactivated and activated again: no second Awake or Start", nothing,
       [](SceneObject& o, auto&) {
         // Both switches take effect immediately and do not cancel out: the pair leaves
         // OnDisable@1 and OnEnable@1 although no frame runs between them.
         o.SetActive(false);
         o.SetActive(true);
       },
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1", "OnEnable@1", "Update@2",
        "LateUpdate@2"}},
      {"a destroyed component finishes its frame", nothing, [](auto&, Recorder& r) { Destroy(r); },
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "Update@2", "LateUpdate@2", "OnDisable@2",
        "OnDestroy@2"}},
      {"disabled before its first frame: awake, but no Start until enabled",
       [](auto&, Recorder& r) { r.enabled = false; }, [](auto&, Recorder& r) { r.enabled = true; },
       {"Awake@0", "OnEnable@0", "OnDisable@0", "OnEnable@1", "Start@2", "Update@2", "LateUpdate@2"}},
      {"on an object inactive from the start: Awake on first activation",
       [](SceneObject& o, auto&) { o.SetActive(false); }, [](SceneObject& o, auto&) { o.SetActive(true); },
       {"Awake@0", "OnEnable@0", "OnDisable@0", "OnEnable@1", "Start@2", "Update@2", "LateUpdate@2"}},
      {"destroyed between frames: goes at the end of the next one", [](SceneObject& o, auto&) { Destroy(o); }, nothing,
       {"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1", "OnDisable@1", "OnDestroy@1"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;  // outlives the world, whose end still reports OnDisable/OnDestroy
    test::TestWorld world;
    SceneObject& o = world.scene().CreateObject("o");
    g_sink = &calls;
    Ref<Recorder> r(&o.AddComponent<Recorder>());
    c.before(o, *r);
    world.Step();
    // The case that destroys the object before frame 1 has lost it by now, so neither o nor *r may
    // be used. The Ref reads as absent then, and the second action is skipped.
    if (r) c.after(o, *r);
    world.Step();
    EXPECT_EQ(calls, c.expected);
  }
}

TEST(Lifecycle, AwakeWaitsForTheFirstActivation) {
  Calls calls;
  test::TestWorld world;
  SceneObject& parent = world.scene().CreateObject("parent");
  parent.SetActive(false);
  SceneObject& child = world.scene().CreateObject("child", &parent.transform());
  g_sink = &calls;
  child.AddComponent<Recorder>();
  world.Step();
  EXPECT_TRUE(calls.empty()) << "an inactive parent keeps its children asleep";
  // Waking happens inside this call, while the frame count is still 1, hence Awake@1 and
  // OnEnable@1. Start belongs to a frame and so waits for frame 2.
  parent.SetActive(true);
  world.Step();
  EXPECT_EQ(calls, (Calls{"Awake@1", "OnEnable@1", "Start@2", "Update@2", "LateUpdate@2"}));
}

TEST(Lifecycle, FixedUpdateRunsBeforeUpdateInItsFrame) {
  Calls calls;
  test::TestWorld world;
  struct Fixed : Recorder {
    void FixedUpdate() override { Note("FixedUpdate"); }
  };
  g_sink = &calls;
  world.scene().CreateObject("o").AddComponent<Fixed>();
  // One frame of 0.02 s yields exactly one FixedUpdate here. Start still comes ahead of it, so a
  // component is started before its first fixed step as well as before its first Update.
  world.Step(1, 0.02f);
  EXPECT_EQ(calls, (Calls{"Awake@0", "OnEnable@0", "Start@1", "FixedUpdate@1", "Update@1", "LateUpdate@1"}));
}

TEST(Lifecycle, LoadingASceneEndsTheOldOne) {
  Calls calls;
  test::TestWorld world;
  g_sink = &calls;
  world.scene().CreateObject("old").AddComponent<Recorder>();
  world.Step();
  // Drops the notes of the first frame, leaving only what the change of scene causes.
  calls.clear();
  world.LoadJson(R"({"objects": []})", "Next");
  // Both hooks carry frame 1, as no step follows the load: the old scene's objects end within
  // LoadJson itself.
  EXPECT_EQ(calls, (Calls{"OnDisable@1", "OnDestroy@1"}));
}

TEST(Lifecycle, ComponentAddedDuringAFrameStartsInTheNext) {
  Calls calls;
  test::TestWorld world;
  struct Spawner : Component {
    void Update() override {
      // The frame check keeps the spawner from adding another Recorder in frame 2. Awake and
      // OnEnable run inside AddComponent and are stamped @1, but the newcomer gets no Update or
      // LateUpdate in the frame that is already under way.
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
  // The references to the child and its transform are taken as well because only the parent is
  // destroyed. They show that the whole subtree goes with it.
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
