// What the items leave in the world, in the teacher's hall (tests/data/scripts/characters_teacher.json):
// the alarm clock, the tape player, the recordings machine and the soda and sweeper pushes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Json.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/World/TapePlayerRecordingsScript.h"
#include "Scripts/World/TapePlayerScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// The extra objects are joined to the scene before it is loaded, so that they can refer to the
// teacher by the id "Velko". One frame has run by the time a test gets the hall.
struct Hall {
  // `extra` is a JSON array of objects laid beside the hall's.
  explicit Hall(const std::string& extra = "[]") {
    std::ifstream in(ZUDAV_TEST_DATA "/scripts/characters_teacher.json");
    std::stringstream text;
    text << in.rdbuf();
    Json scene = ParseJsonWithComments(text.str());
    for (const Json& o : ParseJsonWithComments(extra)) scene["objects"].push_back(o);
    world.LoadJson(scene.dump());
    world.Step();
  }
  VelkoScript& velko() { return *world.Object("Velko").GetComponent<VelkoScript>(); }
  Vector3 destination() { return world.Object("Velko").GetComponent<NavAgent>()->destination(); }
  // Searches the scene's full object list by name, so it also finds an object that is switched
  // off. It throws when the name is missing, as it returns a reference and has no null to give.
  SceneObject& Inactive(const std::string& name) {
    for (auto& o : world.scene().objects())
      if (o->name == name) return *o;
    throw std::runtime_error("no object " + name);
  }
  size_t Played(const std::string& clip) const {
    size_t n = 0;
    for (const SoundEvent& e : world.sounds()) n += e.clip == clip;
    return n;
  }
  test::TestWorld world;
};

// Gives one clock as JSON text, to be joined with others in an array. Its audioDevice is its own
// id, so the ring comes from the AudioSource in the same object. An inactive clock does not count
// down until a test activates it.
std::string ClockJson(const std::string& id, Vector3 at, bool active = true) {
  Json clock = {{"id", id},
                {"active", active},
                {"position", {at.x, at.y, at.z}},
                {"components",
                 {{{"type", "AudioSource"}, {"playOnAwake", false}},
                  {{"type", "AlarmClockScript"},
                   {"velko", "Velko"},
                   {"ring", "Sounds/Effects/AlarmRing.wav"},
                   {"audioDevice", id}}}}};
  return clock.dump();
}

TEST(AlarmClock, TwoClocksTenSecondsApartCallTheTeacherInTurnAndThenGo) {
  const Vector3 first(-10, 0, 10), second(10, 0, 10);
  Hall h("[" + ClockJson("first", first) + "," + ClockJson("second", second, false) + "]");
  h.world.StepSeconds(10);
  h.Inactive("second").SetActive(true);  // put down 10 s after the first
  // Ends 29.9 s after the first clock was placed; the next wait passes 30 s, when it rings and
  // calls the teacher.
  h.world.StepSeconds(19.9f);
  EXPECT_EQ(h.Played("Sounds/Effects/AlarmRing.wav"), 0u);
  h.world.StepSeconds(0.2f);
  EXPECT_EQ(h.Played("Sounds/Effects/AlarmRing.wav"), 1u);
  EXPECT_EQ(h.destination(), first);
  h.world.StepSeconds(5);
  EXPECT_EQ(FindObject("first"), nullptr) << "gone a little over 35 s after it was placed";
  // Brings the total to 40.1 s, which is 30.1 s after the second clock was activated, so its ring
  // is the second one counted.
  h.world.StepSeconds(5);
  EXPECT_EQ(h.Played("Sounds/Effects/AlarmRing.wav"), 2u);
  EXPECT_EQ(h.destination(), second) << "the same priority redirects the teacher";
}

constexpr const char* kTape = R"([{"id": "TapePlayer", "position": [5, 0, 5], "components": [
    {"type": "SpriteRenderer", "sprite": "Sprites/Props/TapePlayer.json"},
    {"type": "AudioSource", "clip": "Sounds/Music/Tape.ogg", "playOnAwake": false},
    {"type": "TapePlayerScript", "closedSprite": "Sprites/Props/TapePlayer_Closed.json", "sprite": "TapePlayer",
     "velko": "Velko"}]}])";

TEST(TapePlayer, DeafensAnActiveTeacherAndSoundsOnlyWhileItIsDeafAndTheGameRuns) {
  for (bool teacherActive : {true, false}) {
    SCOPED_TRACE(teacherActive ? "teacher active" : "teacher not yet active");
    Hall h(kTape);
    if (!teacherActive) h.velko().enabled = false;
    auto& tape = *h.world.Object("TapePlayer").GetComponent<TapePlayerScript>();
    auto& sound = *h.world.Object("TapePlayer").GetComponent<AudioSource>();
    tape.Play();
    EXPECT_EQ(h.world.Object("TapePlayer").GetComponent<SpriteRenderer>()->sprite, tape.closedSprite);
    // The tape starts in both cases; only resuming after a pause depends on the teacher's
    // deafness.
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(h.velko().antiHearing, teacherActive);
    h.world.Step();
    Time::timeScale = 0;  // paused, or a learning game open
    h.world.Step(2);
    EXPECT_FALSE(sound.isPlaying());
    // Time::timeScale is static, so this both ends the pause and clears it for the next round of
    // the loop.
    Time::timeScale = 1;
    h.world.Step(2);
    EXPECT_EQ(sound.isPlaying(), teacherActive) << "it resumes only while the teacher is deaf";
  }
}

TEST(RecordingsMachine, PlaysOneOfItsRecordingsThatTheTeacherHears) {
  Hall h(R"([{"id": "recordings", "position": [-8, 0, -8], "components": [
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "SpriteRenderer", "sprite": "Sprites/Props/RecordingsMachine.json"},
      {"type": "TapePlayerRecordingsScript", "velko": "Velko", "sprite": "recordings",
       "closedSprite": "Sprites/Props/RecordingsMachine_Playing.json", "recordings": [
        "Sounds/Voices/Recording/Recording0.wav", "Sounds/Voices/Recording/Recording1.wav",
        "Sounds/Voices/Recording/Recording2.wav", "Sounds/Voices/Recording/Recording3.wav",
        "Sounds/Voices/Recording/Recording4.wav"]}]}])");
  h.world.Object("recordings").GetComponent<TapePlayerRecordingsScript>()->Play();
  size_t recordings = 0;
  // The machine picks one of its five recordings, so the count looks for the part their paths
  // share and not for one clip.
  for (const SoundEvent& e : h.world.sounds()) recordings += e.clip.find("Recording/Recording") != std::string::npos;
  EXPECT_EQ(recordings, 1u);
  EXPECT_EQ(h.destination(), Vector3(-8, 0, -8));
}

// A character facing +z (and kept so) that stands still on its own, and a pusher just to its west.
std::string PushJson(const std::string& pusher) {
  // An angular speed of 0 keeps the pupil facing +z, which the sweeper test relies on. Two trigger
  // spheres of radius 2 touch while their centres are less than 4 apart, so a pusher 2 or 3 units
  // to the west is in contact from the start. The pusher must be a single JSON object without a
  // trailing comma.
  return R"([{"id": "pupil", "position": [-10, 0, 10], "components": [
      {"type": "NavAgent", "speed": 10, "acceleration": 400, "angularSpeed": 0},
      {"type": "SphereCollider", "isTrigger": true, "radius": 2},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "BsodaEffectScript"}]}, )" + pusher + "]";
}

TEST(Pushes, TheSprayCarriesACharacterAlongAndThePushOutlastsItByASecond) {
  Hall h(PushJson(R"({"id": "spray", "tag": "BSODA", "position": [-13, 0, 10], "rotation": [0, 90, 0], "components": [
      {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "isTrigger": true, "radius": 2},
      {"type": "BsodaSparyScript", "speed": 10}]})"));
  SceneObject& pupil = h.world.Object("pupil");
  h.world.StepSeconds(1);
  // At 10 units a second the pupil gets from x = -10 to about 0; the limit of -4 leaves room for a
  // slow start.
  EXPECT_GT(pupil.transform().position().x, -4) << "carried east at the spray's speed";
  EXPECT_NEAR(pupil.transform().position().z, 10, 0.5f);
  Destroy(h.world.Object("spray"));  // gone while touching: no leave report
  // Half a second after the spray is gone the push still holds; the next wait ends at 1.5 s, past
  // the one second it lasts.
  h.world.StepSeconds(0.5f);
  EXPECT_NEAR(pupil.GetComponent<NavAgent>()->velocity().x, 10, 0.5f) << "still pushed";
  h.world.StepSeconds(1);
  EXPECT_NEAR(pupil.GetComponent<NavAgent>()->velocity().x, 0, 0.5f);
}

TEST(Pushes, TheSweeperAddsATenthOfTheCharactersSpeedAlongItsFacing) {
  Hall h(PushJson(R"({"id": "sweeper", "name": "Gotta Sweep", "position": [-12, 0, 10], "components": [
      {"type": "NavAgent", "speed": 5, "acceleration": 400, "autoBraking": false},
      {"type": "SphereCollider", "isTrigger": true, "radius": 2},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})"));
  // The goal lies 37 units off, so half a second at speed 5 comes nowhere near it, and an
  // acceleration of 400 gives the sweeper its full speed within about 0.013 s.
  h.world.Object("Gotta Sweep").GetComponent<NavAgent>()->SetDestination(Vector3(25, 0, 10));
  h.world.StepSeconds(0.5f);
  const Vector3 v = h.world.Object("pupil").GetComponent<NavAgent>()->velocity();
  // The x part is the sweeper's speed of 5, the z part comes from the pupil itself: 10 * 0.1 = 1.
  EXPECT_NEAR(v.x, 5, 0.5f);
  EXPECT_NEAR(v.z, 1, 0.2f) << "a tenth of its speed of 10 along its own facing";
}

}  // namespace
}  // namespace zudav
