// A minute of a chase in the school, played twice from the same seed and the same input, ends in
// the same state to the last bit: the positions of everything, and the game's counts.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr int kSecond = 60;

struct Hash {
  uint64_t value = 1469598103934665603ull;  // FNV-1a
  void Add(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) value = (value ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  }
  void Add(float v) { Add(&v, sizeof v); }
  void Add(int v) { Add(&v, sizeof v); }
  void Add(const Vector3& v) { Add(&v, sizeof v); }
};

struct Chase {
  uint64_t hash = 0;
  Vector3 teacherStart{0}, teacherEnd{0};
  std::string scene;
};

// The player walks the hallways, turning now and then; the teacher cannot end the game.
Chase PlayAChase(uint64_t seed) {
  test::TestWorld world(seed);
  world.prefs().SetString("CurrentMode", "story");
  world.engine().LoadSceneNow("School");
  world.Step();
  GameControllerScript& gc = *world.Object("Game Controller").GetComponent<GameControllerScript>();
  gc.debugMode = true;
  gc.GetAngry(1);
  world.Step();
  Chase out;
  out.teacherStart = world.Object("Velko").transform().position();
  world.Key(KeyCode::W, true);
  for (int second = 0; second < 60; ++second) {
    world.Axis("Mouse X", second % 7 == 3 ? 0.45f : 0);
    world.Key(KeyCode::LeftShift, second % 5 == 0);
    world.Step(kSecond);
  }
  out.teacherEnd = world.Object("Velko").transform().position();
  out.scene = world.scene().name();
  Hash h;
  for (const auto& o : world.scene().objects()) {
    if (!o->activeInHierarchy()) continue;
    h.Add(o->transform().position());
    const Quaternion r = o->transform().rotation();
    h.Add(&r, sizeof r);
  }
  h.Add(gc.notebooks);
  h.Add(gc.exitsReached);
  h.Add(gc.player->stamina);
  h.Add(gc.velkoScrpt->coolDown);
  h.Add(static_cast<int>(world.sounds().size()));
  out.hash = h.value;
  return out;
}

TEST(ChaseDeterminism, AMinuteOfAChasePlayedTwiceEndsTheSame) {
  const Chase first = PlayAChase(22), second = PlayAChase(22);
  ASSERT_EQ(first.scene, "School");
  EXPECT_GT(glm::length(first.teacherEnd - first.teacherStart), 10) << "the teacher took part";
  EXPECT_EQ(first.hash, second.hash);
}

}  // namespace
}  // namespace zudav
