/*
 * Checks scene loading through SceneManager against scenes on disk: what survives a load, when it
 * takes effect, how a prefab instance is resolved and what a failed load leaves behind.
 * LoadedWorld opens First and runs one frame; a test then requests another scene and steps the
 * world, since the request alone does not switch scenes. SceneProbe takes its fields from scene
 * data and records Awake and Start separately.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Shared by the tests of this file and not reset between them, so compare it with an earlier
// reading, not with a fixed number.
int g_awakenings = 0;

struct SceneProbe : Component {
  bool keep = false;
  int value = 0;
  Ref<SceneObject> target;
  Ref<SceneProbe> peer;
  // Not registered below, so scene data cannot set it; only Start turns it true.
  NotCopied<bool> started;
  void Awake() override {
    ++g_awakenings;
    // Reads keep during Awake, so the registered fields must be filled in before Awake runs.
    if (keep) DontDestroyOnLoad(gameObject());
  }
  void Start() override { started.value = true; }
};

ZUDAV_REGISTER(SceneProbe) {
  Register<SceneProbe>("SceneProbe")
      .Field("keep", &SceneProbe::keep)
      .Field("value", &SceneProbe::value)
      .Field("target", &SceneProbe::target)
      .Field("peer", &SceneProbe::peer);
}

struct LoadedWorld : test::TestWorld {
  LoadedWorld() {
    UseAssets(ZUDAV_TEST_DATA "/scenes");
    engine().LoadSceneNow("First");
    Step();
  }
};

TEST(SceneLoad, ObjectsKeptAcrossLoadsStayAndTheRestGo) {
  LoadedWorld world;
  Ref<SceneObject> keeper(&world.Object("keeper"));
  Ref<SceneObject> keeperChild(&world.Object("keeperChild"));
  Ref<SceneObject> local(&world.Object("local"));
  // A stopped clock must neither be reset by the load nor hold up Start of the new scene, which is
  // checked further down.
  Time::timeScale = 0;

  SceneManager::LoadScene("Second");
  EXPECT_EQ(SceneManager::activeSceneName(), "First") << "takes effect at the end of the frame";
  world.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "Second");
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(keeperChild) << "a kept object keeps its children";
  EXPECT_FALSE(local);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_EQ(world.loadedScenes(), (std::vector<std::string>{"First", "Second"}));

  // The new scene is awake at once and starts in the next frame.
  auto* arrival = world.Object("arrival").GetComponent<SceneProbe>();
  EXPECT_FALSE(arrival->started.value);
  world.Step();
  EXPECT_TRUE(arrival->started.value);
  ASSERT_NE(world.scene().FindSetting("ambientLight"), nullptr);
}

TEST(SceneLoad, APrefabInstanceTakesItsOverridesAndKeepsItsInnerReferences) {
  LoadedWorld world;
  SceneManager::LoadScene("Second");
  world.Step();
  SceneObject& door = world.Object("Door");
  EXPECT_EQ(door.tag, "Door");
  EXPECT_EQ(door.transform().position(), Vector3(4, 0, 0));
  auto* probe = door.GetComponent<SceneProbe>();
  EXPECT_EQ(probe->value, 7);
  EXPECT_EQ(probe->target.get(), &world.Object("Hinge"));
  EXPECT_EQ(world.Object("arrival").GetComponent<SceneProbe>()->target.get(), &door) << "the instance's id names its root";
}

TEST(SceneLoad, ABackgroundLoadTakesEffectAFrameLater) {
  LoadedWorld world;
  auto operation = SceneManager::LoadSceneAsync("Second");
  world.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "First");
  EXPECT_FALSE(operation->isDone);
  world.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "Second");
  EXPECT_TRUE(operation->isDone);
}

TEST(SceneLoad, ASceneThatFailsToLoadLeavesTheRunningOneAsItWas) {
  for (const char* name : {"Broken", "Missing"}) {
    SCOPED_TRACE(name);
    LoadedWorld world;
    Ref<SceneObject> local(&world.Object("local"));
    const int awakeBefore = g_awakenings;
    SceneManager::LoadScene(name);
    world.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    EXPECT_TRUE(local);
    EXPECT_EQ(g_awakenings, awakeBefore) << "nothing of the bad scene woke up";
    EXPECT_EQ(FindObject("fine"), nullptr);
    EXPECT_EQ(world.CountLog(LogType::Error), 1);
    // A second frame shows that the failed request is dropped: a retry would log another error.
    world.Step();
    EXPECT_EQ(world.CountLog(LogType::Error), 1);
  }
}

}  // namespace
}  // namespace zudav
