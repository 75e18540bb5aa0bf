/*
 * Steps two small scenes in quarter seconds and checks what the player reads against the state
 * behind it. The shield scene compares the status text and its colour with the obstacle's enabled
 * flag. The countdown scene is driven by two flags that the test sets by hand: the chase phase
 * starts the count and the pulse ends it.
 */
#include <gtest/gtest.h>

#include "Platform/Navigation/NavObstacle.h"
#include "Platform/UI/Text.h"
#include "Scripts/Effects/PulsingScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Story/Zamanlayici.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr float kDt = 0.25f;

// The shield's and the countdown's texts are Turkish as written; the English ones are translations.
TEST(TehlikeKoruyucu, SwitchesEveryFiveSecondsAndItsTextIsGreenExactlyWhileOn) {
  test::TestWorld world;
  world.prefs().SetString("Language", "tr");
  world.LoadJson(R"({"objects": [
    {"id": "shield", "components": [{"type": "NavObstacle", "enabled": false},
        {"type": "TehlikeKoruyucu", "kalkan": "shield", "dedektor": "status"}]},
    {"id": "status", "components": [{"type": "Text", "text": "Kalkan: Kapalı", "color": [1, 1, 1, 1]}]}]})");
  auto& shield = *world.Object("shield").GetComponent<NavObstacle>();
  auto& status = *world.Object("status").GetComponent<Text>();
  world.Step(1, kDt);
  float firstOn = -1;
  // The shield is off until 5 s, on until 10, off until 15 and then on again, so 20 s covers both
  // directions of the switch.
  for (float t = 0; t < 20; t += kDt) {
    if (shield.enabled && firstOn < 0) firstOn = t;
    EXPECT_EQ(status.color == Color(0, 1, 0, 1), static_cast<bool>(shield.enabled)) << t;
    if (t < 5) EXPECT_EQ(status.color, Color(1, 1, 1, 1)) << "as authored until the first switch";
    if (t >= 10 && t < 15) EXPECT_EQ(status.text, "Kalkan: Kapalı") << t;
    if (t >= 15) EXPECT_EQ(status.text, "Kalkan: Açık") << t;
    world.Step(1, kDt);
  }
  EXPECT_FLOAT_EQ(firstOn, 5);
}

// The pointers refer to components owned by `world`, so they hold only as long as its scene stays
// loaded.
struct Countdown {
  test::TestWorld world;
  GameControllerScript* gc;
  PulsingScript* pulse;
  Zamanlayici* countdown;
  Text* text;
  // The controller and the pulse only carry their flags here; the test sets them.
  Countdown() {
    world.prefs().SetString("Language", "tr");
    world.LoadJson(R"({"objects": [
      {"id": "gc", "components": [{"type": "GameControllerScript", "enabled": false},
                                  {"type": "PulsingScript", "enabled": false}]},
      {"id": "countdown", "components": [{"type": "Text", "text": "authored"},
          {"type": "Zamanlayici", "zamanlayici": "countdown", "zaman": 10, "gc": "gc", "pulse": "gc"}]}]})");
    gc = world.Object("gc").GetComponent<GameControllerScript>();
    pulse = world.Object("gc").GetComponent<PulsingScript>();
    countdown = world.Object("countdown").GetComponent<Zamanlayici>();
    text = world.Object("countdown").GetComponent<Text>();
  }
  std::string Shown(int seconds) {
    return "BAY KAHRETSİN VE KARDEŞLERİ SANA SALDIRACAK!\nHER 5 SANİYEDE BİR GÖRÜNMEZ KALKANIN AÇILIP KAPANIYOR.\n" +
           std::to_string(seconds) + " SANİYEN KALDI!";
  }
};

TEST(Zamanlayici, CountsTheChasePhaseDownPastZeroUntilThePulseBegins) {
  Countdown c;
  // Two seconds before the chase phase, the authored text is already cleared but the count must
  // not have moved.
  c.world.Step(8, kDt);
  EXPECT_EQ(c.text->text, "");
  EXPECT_EQ(c.countdown->zaman, 10);
  c.gc->spoopMode = true;
  c.world.Step(1, kDt);
  EXPECT_EQ(c.text->text, c.Shown(10));
  c.world.Step(3, kDt);
  EXPECT_EQ(c.text->text, c.Shown(9)) << "1 s into the chase phase";
  // Steps add up from the start of the chase phase: 1 + 3 make 1 s, 36 more make 10 s and 4 more
  // make 11 s. The number is not held at zero, so the last line then reads -1.
  c.world.Step(36, kDt);
  EXPECT_EQ(c.text->text, c.Shown(0)) << "10 s";
  c.world.Step(4, kDt);
  EXPECT_EQ(c.text->text, c.Shown(-1)) << "11 s";
  c.pulse->isPulsing = true;
  // One step is enough for the pulse to blank the text, while `zaman` keeps its last value and is
  // not reset.
  c.world.Step(1, kDt);
  EXPECT_EQ(c.text->text, "");
  EXPECT_EQ(c.countdown->zaman, -1);
}

}  // namespace
}  // namespace zudav
