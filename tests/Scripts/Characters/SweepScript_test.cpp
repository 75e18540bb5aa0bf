/*
 * Tests a hallway sweeper and a plain wandering agent by loading a small JSON hall, stepping it
 * frame by frame and reading back public fields, agent destinations and played sounds. Closet
 * builds the hall round the sweeper and runs one frame, so its tests begin with a waiting time
 * already drawn; several then set that to 0 to send the sweeper out at once. The agent test and
 * the last one, about a character that lacks its own parts, load their own worlds. Time moves when
 * a test steps the world, so a field it writes is acted on in the next step.
 */
#include "Scripts/Characters/SweepScript.h"

#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Scripts/Characters/AgentTest.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Characters/CharacterHall.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCoarse = 0.1f;  // long waits at ten frames a second

// The sweeper at home 20 units south of its hallway spot, and things with tags for it to meet.
const std::string kSweeper = R"(
    {"id": "sweeper", "name": "Gotta Sweep", "position": [0, 4, 20], "components": [
      {"type": "NavAgent", "speed": 25, "acceleration": 200, "autoBraking": true, "baseOffset": 4},
      {"type": "SphereCollider", "isTrigger": true, "radius": 3},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "SweepScript", "wanderTarget": "wanderTarget", "wanderer": "wanderTarget",
       "aud_Sweep": "Sounds/Effects/Sweep.wav", "aud_Intro": "Sounds/Voices/Sweeper/Intro.wav"}
    ]},
    {"id": "npc", "tag": "NPC", "position": [-60, 4, -60], "components": [
      {"type": "SphereCollider", "isTrigger": true, "radius": 2},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false}
    ]},
    {"id": "door", "tag": "Door", "position": [60, 4, -60], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 8, 2]},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false}
    ]})";

struct Closet {
  // The frame stepped here runs the sweeper's start. A waiting time written by a test therefore
  // comes after the random draw and is not overwritten by it.
  explicit Closet(uint64_t seed = 1) : world(seed) {
    world.LoadJson(test::CharacterHall(kSweeper));
    world.Step(1, kFrame);
  }
  SweepScript& sweep() { return *world.Object("Gotta Sweep").GetComponent<SweepScript>(); }
  NavAgent& agent() { return *world.Object("Gotta Sweep").GetComponent<NavAgent>(); }
  // Each comparison adds 0 or 1. The object name is part of the match, so sounds made by others in
  // the hall are not counted.
  int Played(const std::string& clip) {
    int n = 0;
    for (const SoundEvent& s : world.sounds()) n += s.object == "Gotta Sweep" && s.clip == clip;
    return n;
  }

  test::TestWorld world;
};

// Distance on the floor plane. Height is dropped because the sweeper rides 4 units up, while the
// hallway spot it is compared with is given at height 0.
float Flat(const Vector3& v) { return glm::length(Vector2(v.x, v.z)); }

TEST(Sweeper, SetsOutOnlyAfterItsWaitOfTwoToThreeMinutes) {
  // Several seeds, so that the range is not confirmed by one lucky draw.
  for (uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Closet c(seed);
    const float wait = c.sweep().waitTime;
    EXPECT_GE(wait, 120);
    EXPECT_LE(wait, 180);
    // Stops two coarse frames before the wait ends; the 0.4 seconds below then lead to two frames
    // past it. The margin on both sides keeps rounding in the summed frame times from deciding the
    // result.
    c.world.StepSeconds(wait - 0.2f, kCoarse);
    EXPECT_FALSE(c.sweep().active);
    EXPECT_FALSE(c.sweep().Sweeping()) << "idle at home";
    EXPECT_EQ(c.Played("Sounds/Voices/Sweeper/Intro.wav"), 0);
    c.world.StepSeconds(0.4f, kCoarse);
    EXPECT_TRUE(c.sweep().active);
    EXPECT_TRUE(c.sweep().Sweeping());
    EXPECT_EQ(c.Played("Sounds/Voices/Sweeper/Intro.wav"), 1);
    EXPECT_LT(Flat(c.agent().destination() - Vector3(test::kHallwaySpotX, 0, test::kHallwaySpotZ)), 0.5f);
  }
}

TEST(Sweeper, ReachesFourTargetsThenDrivesHomeWhileTheNextWaitRuns) {
  Closet c;
  const Vector3 home = c.world.Object("Gotta Sweep").transform().position();
  // Ends the long wait, so the next frame picks the first target and counts it as wander 1.
  c.sweep().waitTime = 0;
  c.world.Step(1, kFrame);
  ASSERT_TRUE(c.sweep().active);
  // Each target is the same spot: it stands there and picks the next once a second has passed.
  c.world.StepSeconds(2.5f, kFrame);
  // The first target is picked at 0 seconds and the next ones near 1 and 2, which makes three by
  // 2.5. The fourth follows near 3, and near 4 the sweeper turns for home and the count returns to
  // 0, which the checks at 4.5 seconds see.
  EXPECT_EQ(c.sweep().wanders, 3);
  c.world.StepSeconds(2, kFrame);
  EXPECT_FALSE(c.sweep().active) << "the fifth target gave way to the way home";
  EXPECT_EQ(c.sweep().wanders, 0);
  // The next wait is already running down, so the bound lies a little below the 120 seconds a wait
  // lasts at least.
  EXPECT_GT(c.sweep().waitTime, 115);
  EXPECT_TRUE(c.sweep().Sweeping()) << "still sweeping on its way home";
  // Home is 20 units away, about one second at 25 units a second, so three seconds leave ample
  // time to arrive and stop.
  c.world.StepSeconds(3, kFrame);
  EXPECT_LT(Flat(c.world.Object("Gotta Sweep").transform().position() - home), 0.5f);
  EXPECT_FALSE(c.sweep().Sweeping());
  EXPECT_FALSE(c.sweep().active);
}

TEST(Sweeper, ABlockedSweeperThatStillMovesNeverPicksItsNextTarget) {
  Closet c;
  c.sweep().waitTime = 0;
  c.world.Step(1, kFrame);
  ASSERT_EQ(c.sweep().wanders, 1);
  for (float speed : {0.5f, 0.11f}) {
    for (int i = 0; i < test::FramesIn(3, kFrame); ++i) {
      // Set again before every frame, because the agent would otherwise steer by itself and the
      // forced speed would not last.
      c.agent().SetVelocity({speed, 0, 0});
      c.world.Step(1, kFrame);
    }
    EXPECT_EQ(c.sweep().wanders, 1) << speed;
  }
  // The speed is no longer forced: the agent drives to its target, comes to rest there and may
  // pick again.
  c.world.StepSeconds(2, kFrame);
  EXPECT_GT(c.sweep().wanders, 1) << "once it stands still";
}

TEST(Sweeper, MovesOnOnceItHasTwitchedOnTheSpotForTenSeconds) {
  Closet c;
  c.sweep().waitTime = 0;
  c.world.Step(1, kFrame);
  ASSERT_EQ(c.sweep().wanders, 1);
  // Back and forth at 3 units a second: its agent never reports a stop.
  int frame = 0;
  // The loop ends in the frame that picks the second target, so the frame count measures the time
  // taken. The limit of 12 seconds turns a sweeper that never moves on into a failure instead of
  // an endless loop.
  for (; frame < test::FramesIn(12, kFrame) && c.sweep().wanders == 1; ++frame) {
    // The sign flips each frame, so 3 units a second means 0.05 units one way and 0.05 back, with
    // no progress.
    c.agent().SetVelocity({frame % 2 ? 3.0f : -3.0f, 0, 0});
    c.world.Step(1, kFrame);
  }
  EXPECT_EQ(c.sweep().wanders, 2);
  EXPECT_NEAR(frame * kFrame, 11, 0.2f) << "a second to tell a twitch from a walk, then ten";
}

TEST(Sweeper, SweepsAudiblyOnlyWhatIsTaggedPlayerOrNpc) {
  struct Case {
    const char* object;
    int sounds;
  };
  for (const Case& c : {Case{"Player", 1}, Case{"npc", 1}, Case{"door", 0}}) {
    SCOPED_TRACE(c.object);
    Closet closet;
    // One unit from the sweeper's home at z 20, well within its trigger radius of 3. The sweeper
    // is still waiting at home, so the sound does not depend on its being out.
    closet.world.Object(c.object).transform().SetPosition({0, 4, 21});
    closet.world.Step(3, kFrame);
    EXPECT_EQ(closet.Played("Sounds/Effects/Sweep.wav"), c.sounds);
  }
}

const std::string kAgent = R"(
    {"id": "agent", "name": "AgentTest", "position": [0, 4, 20], "components": [
      {"type": "NavAgent", "speed": 10, "acceleration": 200, "autoBraking": true, "baseOffset": 4},
      {"type": "AgentTest", "player": "Player", "wanderTarget": "wanderTarget", "wanderer": "wanderTarget"}
    ]},
    {"id": "wall8", "layer": 8, "active": false, "position": [0, 4, 10], "components": [{"type": "BoxCollider", "size": [20, 10, 1]}]})";

TEST(TestAgent, WandersAndHeadsForThePlayerSeenPastLayersZeroAndOne) {
  struct Case {
    const char* name;
    bool screen;  // on layer 0
    bool wall8;
    bool chases;
  };
  const Case cases[] = {{"in the open", false, false, true},
                        {"behind a wall", true, false, false},
                        {"behind what only blocks the characters of the school", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    world.LoadJson(test::CharacterHall(kAgent));
    SceneObject& screen = world.Object("screen");
    world.Step(1, kFrame);
    auto& agent = *world.Object("AgentTest").GetComponent<NavAgent>();
    // Checked before the case's walls are set: in each case the agent starts out wandering.
    EXPECT_LT(Flat(agent.destination() - world.Object("wanderTarget").transform().position()), 0.5f);
    screen.SetActive(c.screen);
    for (auto& o : world.scene().objects())
      if (o->name == "wall8") o->SetActive(c.wall8);
    world.Step(2, kFrame);
    // The player stands at the origin, so a destination within 0.5 of it on the floor means the
    // agent is chasing.
    EXPECT_EQ(Flat(agent.destination()) < 0.5f, c.chases);
  }
}

}  // namespace
}  // namespace zudav

namespace zudav {
namespace {

// A careless scene: characters without the parts on their own object that they act through.
TEST(CharacterParts, ACharacterMissingItsOwnPartsSaysSoAndDoesNothingEvenWhenTouched) {
  test::TestWorld world;
  world.LoadJson(test::CharacterHall(R"(
    {"id": "bare", "position": [0, 4, 1], "components": [
      {"type": "SphereCollider", "isTrigger": true, "radius": 3},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "SweepScript", "wanderTarget": "wanderTarget", "wanderer": "wanderTarget"},
      {"type": "AgentTest", "player": "Player", "wanderTarget": "wanderTarget", "wanderer": "wanderTarget"},
      {"type": "HuggingScript"},
      {"type": "CraftersScript", "enabled": false}
    ]})"));
  world.Step(10, kFrame);
  // Ten frames and still five errors: a part that complained every frame would push the count far
  // higher.
  EXPECT_EQ(world.CountLog(LogType::Error), 5) << "the sweeper's agent and voice, the test agent's, Crafters' two";
  for (const char* part : {"SweepScript", "AgentTest", "CraftersScript"}) {
    bool named = false;
    // Searching backwards from position 0 can match only at the start, so the message must open
    // with the component's name.
    for (const test::LoggedLine& line : world.log()) named |= line.message.rfind(part, 0) == 0;
    EXPECT_TRUE(named) << part;
  }
  EXPECT_FALSE(world.Object("bare").GetComponent<SweepScript>()->enabled);
}

}  // namespace
}  // namespace zudav
