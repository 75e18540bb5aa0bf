/*
 * Checks the life of a singleton component through a small probe class: it is created on first use
 * or taken from a scene, outlives scene changes, and is refused once the application quits. Exist
 * only looks, while Instance may find or create, so the tests call Exist first wherever the
 * difference matters.
 */
#include "Scripts/Input/Singleton.h"

#include <gtest/gtest.h>

#include "Platform/Serialization/Registry.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// The counter shows how often the instance was set up, so a repeated awakening would be noticed.
struct SingletonProbe : Singleton<SingletonProbe> {
  int awakenings = 0;
  void OnAwake() override { ++awakenings; }
};

// Registration lets scene JSON name the probe as a component type.
ZUDAV_REGISTER(SingletonProbe) { Register<SingletonProbe>("SingletonProbe"); }

// The object after the probe checks that moving the probe out of the scene skips nobody.
constexpr const char* kSceneWithProbe = R"({"objects": [
  {"id": "probe", "components": [{"type": "SingletonProbe"}]},
  {"id": "after", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})";

TEST(Singleton, FirstUseCreatesOneInstanceThatOutlivesTheScene) {
  test::TestWorld world;
  EXPECT_FALSE(SingletonProbe::Exist());
  SingletonProbe* first = SingletonProbe::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "SingletonProbe");
  // Waking happens inside the first Instance call, before any step.
  EXPECT_EQ(first->awakenings, 1);
  EXPECT_EQ(SingletonProbe::Instance(), first);

  world.LoadJson(R"({"objects": []})", "Next");
  world.Step();
  EXPECT_EQ(SingletonProbe::Instance(), first);
  EXPECT_EQ(FindObjectsOfType<SingletonProbe>().size(), 1u);
}

TEST(Singleton, AManagerBroughtByALaterSceneRemovesItself) {
  test::TestWorld world;
  world.LoadJson(kSceneWithProbe, "First");
  SingletonProbe* first = SingletonProbe::Instance();
  ASSERT_NE(first, nullptr);
  // The name comes from the scene object, so Instance found the placed probe instead of creating
  // its own.
  EXPECT_EQ(first->gameObject().name, "probe");

  world.LoadJson(kSceneWithProbe, "Second");
  world.Step();
  const auto probes = FindObjectsOfType<SingletonProbe>();
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(probes[0], first);
  // The duplicate's removal forgot the stored instance; the next read finds the survivor again.
  EXPECT_FALSE(SingletonProbe::Exist());
  EXPECT_EQ(SingletonProbe::Instance(), first);
}

TEST(Singleton, NoInstanceOnceTheApplicationQuits) {
  test::TestWorld world;
  ASSERT_NE(SingletonProbe::Instance(), nullptr);
  Application::Quit();
  EXPECT_EQ(SingletonProbe::Instance(), nullptr);
  // A non-null start value, never dereferenced, shows that a failed TryGetInstance writes null
  // rather than leaving the pointer alone.
  SingletonProbe* result = reinterpret_cast<SingletonProbe*>(1);
  EXPECT_FALSE(SingletonProbe::TryGetInstance(result));
  EXPECT_EQ(result, nullptr);
}

TEST(Singleton, EachEngineStartsWithoutAnInstance) {
  {
    // The inner block destroys this world before the next one starts, so neither its instance nor
    // the quitting flag may carry over.
    test::TestWorld world;
    SingletonProbe::Instance();
    Application::Quit();
  }
  test::TestWorld world;
  EXPECT_FALSE(SingletonProbe::Exist());
  EXPECT_FALSE(SingletonProbe::isApplicationQuitting());
  EXPECT_NE(SingletonProbe::Instance(), nullptr);
}

}  // namespace
}  // namespace zudav
