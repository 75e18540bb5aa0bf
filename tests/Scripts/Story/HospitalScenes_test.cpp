// The hospital scenes' talk and text shrink, the random text, the closing sequence and the ending
// trigger, on small scenes with a test tone for every voice.
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Picture/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scripts/Story/HospitalTalk.h"
#include "Scripts/Story/Script.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// A quarter is exact in binary, so summing it frame by frame gives exact times such as 8.75, with
// no drift to allow for.
constexpr float kDt = 0.25f;

// `controller` and `shrink` are the scene's two story components; the text starts at scale 3
// inside the revealed object, as the hospital scenes author it.
std::string Hospital(const std::string& controller, const std::string& shrink, const std::string& extra = "") {
  // `extra` is spliced in right after the last controller property, so it is either empty or
  // begins with a comma. The button has to stay the second child of `reveal`, since ButtonShown
  // picks it by index.
  return R"({"objects": [
  {"id": "doctor", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/Picture0.png"},
                                  {"type": "AudioSource", "clip": "Sounds/Tone.wav", "playOnAwake": false}]},
  {"id": "cursor", "components": [{"type": "CursorControllerScript"}]},
  {"id": "controller", "components": [{"type": ")" + controller + R"(", "doktorSesi": "doctor",
      "cursorController": "cursor", "kahretsin": "reveal")" + extra + R"(}]},
  {"id": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "reveal", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"id": "words", "scale": [3, 3, 3], "components": [{"type": "RectTransform"}, {"type": "Text", "text": "..."},
         {"type": ")" + shrink + R"(", "yaziTransform": "words", "buton": "button", "hastaneSahne": "controller"}]},
      {"id": "button", "active": false, "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}]}
]})";
}

struct HospitalTest : ::testing::Test {
  test::TestWorld world;
  void SetUp() override { world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets"); }
  bool VoicePlayed() { return !world.sounds().empty(); }
  // The revealed object and the button start inactive, so they are reached through the references.
  bool Revealed() { return world.Object("controller").GetComponent<HospitalTalk>()->kahretsin->activeSelf(); }
  bool ButtonShown() {
    return world.Object("controller").GetComponent<HospitalTalk>()->kahretsin->transform().children()[1]->gameObject().activeSelf();
  }
  // Seconds of game time from the scene's first frame to the first frame in which `done` holds.
  float SecondsUntil(const std::function<bool()>& done, float limit = 20) {
    // This step gives the new scene its first frame, which counts as time 0. If `limit` runs out,
    // the time reached is returned without a failure, so the caller has to check the outcome.
    world.Step(1, kDt);
    float t = 0;
    while (!done() && t < limit) {
      world.Step(1, kDt);
      t += kDt;
    }
    return t;
  }
};

TEST_F(HospitalTest, TheTwoEndingsSpeakAndRevealOnTheirOwnTimes) {
  struct Case {
    const char* controller;
    const char* shrink;
    std::string extra;
    float voice, reveal;
  } cases[] = {
      {"HastaneSahneKontrolcusu", "YaziKuculme", "", 1.75f, 8.75f},
      {"HastaneKontrolcusuKotuSon", "YaziKuculmeKotu", R"(, "doktorSprite": "doctor", "arkasinaDonuk": "Pictures/Rare.png")",
       3, 4},
  };
  // Both cases share the fixture's world, and the check after the loop reads the scene loaded
  // last, so the bad ending has to stay last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    const size_t before = world.sounds().size();
    world.LoadJson(Hospital(c.controller, c.shrink, c.extra), "Hospital");
    // Minus one means not seen, and fails the comparisons below. The loop ends at the reveal, so a
    // voice that came after it would also stay at -1.
    float voice = -1, reveal = -1;
    world.Step(1, kDt);
    for (float t = 0; t < 20 && reveal < 0; t += kDt) {
      if (voice < 0 && world.sounds().size() > before) voice = t;
      if (Revealed()) reveal = t;
      world.Step(1, kDt);
    }
    EXPECT_FLOAT_EQ(voice, c.voice);
    EXPECT_FLOAT_EQ(reveal, c.reveal);
  }
  // The bad ending shows the doctor's back from the first frame.
  EXPECT_TRUE(world.Object("doctor").GetComponent<SpriteRenderer>()->sprite->path.ends_with("Rare.png"));
}

TEST_F(HospitalTest, TheTextShrinksInASecondThenTheButtonAndCursorComeASecondLater) {
  world.LoadJson(Hospital("HastaneKontrolcusuKotuSon", "YaziKuculmeKotu",
                          R"(, "doktorSprite": "doctor", "arkasinaDonuk": "Pictures/Rare.png")"));
  // The test locks the cursor itself; otherwise finding it free at the end would prove nothing.
  Input::SetLockState(CursorLockMode::Locked);
  SecondsUntil([&] { return Revealed(); });
  auto& words = *world.Object("words").GetComponent<RectTransform>();
  // The text starts shrinking in the frame after it appears (when it starts): a quarter of the way.
  world.Step(1, kDt);
  // The shrink runs from 3 to 1 in one second, so one step of 0.25 s gives 3 - 2 * 0.25 = 2.5.
  EXPECT_FLOAT_EQ(words.localScale().x, 2.5f);
  world.Step(3, kDt);
  EXPECT_EQ(words.localScale(), Vector3(1));
  // Counted from the reveal, these steps end at 2 s (1 + 3 + 4 steps), where the button must still
  // be hidden; the ninth step, at 2.25 s, shows it.
  world.Step(4, kDt);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(Input::lockState(), CursorLockMode::Locked);
  world.Step(1, kDt);
  EXPECT_TRUE(ButtonShown()) << "a second after the shrink, two and a quarter after the text appeared";
  EXPECT_EQ(Input::lockState(), CursorLockMode::None);
}

TEST_F(HospitalTest, AShrinkWithoutButtonOrControllerStillShrinks) {
  world.LoadJson(R"({"objects": [{"id": "words", "scale": [2, 2, 2], "components": [{"type": "RectTransform"},
      {"type": "YaziKuculme", "yaziTransform": "words"}]}]})");
  // Twelve steps make 3 s, which also passes the moment, a second after the shrink, when the
  // button and cursor would be due and their references are unset.
  world.Step(12, kDt);
  EXPECT_EQ(world.Object("words").GetComponent<RectTransform>()->localScale(), Vector3(1));
}

TEST_F(HospitalTest, NothingAdvancesWhileTimeStandsStill) {
  world.LoadJson(Hospital("HastaneSahneKontrolcusu", "YaziKuculme"));
  world.LoadJson(R"({"objects": [
    {"id": "tutor", "components": [{"type": "AudioSource", "clip": "Sounds/Tone.wav", "playOnAwake": false},
        {"type": "TutorScript", "audioDevice": "tutor", "canvas": "last"}]},
    {"id": "last", "components": [{"type": "RectTransform"}]}]})");
  Time::timeScale = 0;
  // At normal speed these steps would make 50 s, well past the 6.4 s by which the closing sequence
  // quits and the 8.75 s at which the hospital scene reveals its object.
  world.Step(200, kDt);
  EXPECT_TRUE(world.sounds().empty());
  EXPECT_FALSE(Application::quitRequested());
  world.LoadJson(Hospital("HastaneSahneKontrolcusu", "YaziKuculme"));
  world.Step(200, kDt);
  EXPECT_FALSE(VoicePlayed());
  EXPECT_FALSE(Revealed());
  // The scale is static and not part of the scene, so a later test in the same process could
  // otherwise start with time stopped.
  Time::timeScale = 1;
}

TEST_F(HospitalTest, TheClosingSequenceShowsItsScreenThenCloses) {
  world.LoadJson(R"({"objects": [
    {"id": "tutor", "components": [{"type": "AudioSource", "clip": "Sounds/Tone.wav", "playOnAwake": false},
        {"type": "TutorScript", "audioDevice": "tutor", "canvas": "last"}]},
    {"id": "last", "components": [{"type": "RectTransform"}]}]})");
  // Fetched while the object is still active, since the first step switches it off; the later
  // checks go through this reference.
  SceneObject& last = world.Object("last");
  world.Step(1, 0.1f);
  EXPECT_FALSE(last.activeSelf());
  // The checks set bounds, not exact moments: one sound by 1.4 s (14 steps), the screen by 2.7 s
  // (27 steps) with no quit yet, and the quit by 6.4 s (64 steps).
  world.Step(13, 0.1f);
  EXPECT_EQ(world.sounds().size(), 1u);
  world.Step(13, 0.1f);
  EXPECT_TRUE(last.activeSelf());
  EXPECT_FALSE(Application::quitRequested());
  world.Step(37, 0.1f);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(HospitalTest, ARandomTextComesFromTheListAndAnEmptyListLeavesTheText) {
  // A list with a single entry makes the random choice predictable.
  for (const char* list : {R"(["only"])", "[]"}) {
    world.LoadJson(std::string(R"({"objects": [{"id": "t", "components": [{"type": "Text", "text": "authored"},
        {"type": "MetinSecici", "text": "t", "yazi": )") + list + "}]}]}");
    world.Step();
    EXPECT_EQ(world.Object("t").GetComponent<Text>()->text, std::string(list) == "[]" ? "authored" : "only");
  }
}

TEST_F(HospitalTest, TheEndingTriggerPlaysOnceForThePlayerThenCloses) {
  world.LoadJson(R"({"objects": [
    {"id": "end", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]},
        {"type": "AudioSource", "clip": "Sounds/Tone.wav", "playOnAwake": false},
        {"type": "Script", "audioDevice": "end"}]},
    {"id": "Player", "components": [{"type": "BoxCollider"}]},
    {"id": "Player 2", "components": [{"type": "BoxCollider"}]}]})");
  world.Step();
  auto& ending = *world.Object("end").GetComponent<Script>();
  auto& sound = *world.Object("end").GetComponent<AudioSource>();
  // The handler is called directly, so no movement is needed. A name that merely begins with
  // "Player" must not start the ending.
  ending.OnTriggerEnter(*world.Object("Player 2").GetComponent<Collider>());
  EXPECT_FALSE(sound.isPlaying());
  ending.OnTriggerEnter(*world.Object("Player").GetComponent<Collider>());
  // Lets the sound move on from its beginning, so that a restart would show as a changed time.
  world.Step(5);
  const float time = sound.time();
  ending.OnTriggerEnter(*world.Object("Player").GetComponent<Collider>());
  EXPECT_EQ(sound.time(), time) << "a second entry does not restart it";
  EXPECT_EQ(world.sounds().size(), 1u);
  EXPECT_FALSE(Application::quitRequested());
  world.StepSeconds(5);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_GE(world.CountLog(LogType::Info), 1);
}

}  // namespace
}  // namespace zudav
