/*
 * Checks how First Prize turns, drives, chases, spins and hugs, which picture of it is shown, and
 * how a rigid body is carried along with it. Robot loads the hall, applies the heading and any
 * extra setup, and runs one frame, so the tests begin with its first decision already made. Most
 * time limits are tested by a wait ending just before the limit and a short one ending just after.
 * The sprite and hugging tests build scenes of their own, the latter with an agent that has no
 * FirstPrizeScript and is driven by the test.
 */
#include "Scripts/Characters/FirstPrizeScript.h"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Characters/FirstPrizeSpriteScript.h"
#include "Scripts/Characters/HuggingScript.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Characters/CharacterHall.h"

namespace zudav {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The same three values stand in the JSON of kRobot as normSpeed, runSpeed and turnSpeed; change
// both together, or the expected speeds and turning times no longer fit.
constexpr float kNormSpeed = 12, kRunSpeed = 30, kTurnSpeed = 90;

// First Prize 20 units north of the player. Its hallway targets lie further north, straight ahead
// when it faces north (its heading 0).
const std::string kRobot = R"(
    {"id": "robot", "name": "1st Prize", "position": [0, 4, 20], "components": [
      {"type": "NavAgent", "speed": 0, "acceleration": 200, "angularSpeed": 720, "autoBraking": true, "baseOffset": 4},
      {"type": "SphereCollider", "isTrigger": true, "radius": 3},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "FirstPrizeScript", "turnSpeed": 90, "normSpeed": 12, "runSpeed": 30, "player": "Player",
       "wanderTarget": "wanderTarget", "wanderer": "wanderTarget", "audioDevice": "robot", "motorAudio": "motor",
       "aud_Found": ["Sounds/Voices/FirstPrize/Found0.wav", "Sounds/Voices/FirstPrize/Found1.wav"],
       "aud_Lost": ["Sounds/Voices/FirstPrize/Lost0.wav", "Sounds/Voices/FirstPrize/Lost1.wav"],
       "aud_Hug": ["Sounds/Voices/FirstPrize/Hug0.wav", "Sounds/Voices/FirstPrize/Hug1.wav"],
       "aud_Random": ["Sounds/Voices/FirstPrize/Random0.wav", "Sounds/Voices/FirstPrize/Random1.wav"]}
    ], "children": [
      {"id": "motor", "components": [{"type": "AudioSource", "clip": "Sounds/Effects/Motor.wav", "loop": true}]}
    ]})";

struct Robot {
  // `author` sets up the scene before First Prize starts; the screen hides the player unless opened.
  explicit Robot(float heading, bool screened = true, const std::function<void(test::TestWorld&)>& author = {}) {
    world.LoadJson(test::CharacterHall(kRobot));
    screen = &world.Object("screen");
    screen->SetActive(screened);
    world.Object("1st Prize").transform().SetEulerAngles({0, heading, 0});
    if (author) author(world);
    world.Step(1, kFrame);
  }
  FirstPrizeScript& fp() { return *world.Object("1st Prize").GetComponent<FirstPrizeScript>(); }
  NavAgent& agent() { return *world.Object("1st Prize").GetComponent<NavAgent>(); }
  Transform& body() { return world.Object("1st Prize").transform(); }
  float heading() { return body().eulerAngles().y; }
  // The motor is a child with its own AudioSource, apart from the one on the robot that Said
  // counts.
  float pitch() { return world.Object("motor").GetComponent<AudioSource>()->pitch; }
  int Said(const std::string& kind) {
    int n = 0;
    // Matches the start of the clip's path, so that "Found" counts both Found0 and Found1 and a
    // test need not know which was picked. The log is read from its beginning, so the counts add
    // up over a test.
    for (const SoundEvent& s : world.sounds())
      n += s.object == "1st Prize" && s.clip.rfind("Sounds/Voices/FirstPrize/" + kind, 0) == 0;
    return n;
  }

  test::TestWorld world;
  SceneObject* screen = nullptr;
};

// Length along the ground. Height is dropped because the robot rides 4 units up while its targets
// lie on the floor.
float Flat(const Vector3& v) { return glm::length(Vector2(v.x, v.z)); }

TEST(FirstPrize, DrivesOnlyWhileItsPathLiesWithinFiveDegreesAndTurnsOnTheSpotOtherwise) {
  struct Case {
    float heading;  // its path runs along heading 0
    float angleDiff;
    bool drives;
  };
  // The difference is the path's heading less its own, wrapped to half a turn either way: at 355.1
  // it is -355.1, which is 4.9. The pairs 4.9 and 5.1 close in on the limit from both sides of
  // north.
  const Case cases[] = {{0, 0, true}, {4.9f, -4.9f, true}, {355.1f, 4.9f, true}, {5.1f, -5.1f, false},
                        {354.9f, 5.1f, false}, {270, 90, false}, {180, 180, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    // Its speed of the last physics step, as if it had been cruising.
    Robot r(c.heading, true, [](test::TestWorld& w) {
      w.Object("1st Prize").GetComponent<FirstPrizeScript>()->currentSpeed = kNormSpeed;
    });
    EXPECT_NEAR(r.fp().angleDiff, c.angleDiff, 0.01f);
    EXPECT_EQ(r.agent().speed, c.drives ? kNormSpeed : 0);
    // Driving, it faces the corner; else it turns the shorter way (a half turn the positive way).
    const float turned = c.drives ? -c.heading : (c.angleDiff >= 0 ? 1 : -1) * kTurnSpeed * kFrame;
    EXPECT_NEAR(math::DeltaAngle(c.heading, r.heading()), math::DeltaAngle(0, turned), 0.01f);
  }
}

TEST(FirstPrize, TheMotorPitchFollowsItsSpeed) {
  Robot r(270);
  const Vector3 start = r.body().position();
  // With the first frame this makes 55 frames of 1.5 degrees, 82.5 of the 90, so 7.5 degrees are
  // left and it may not drive yet.
  r.world.StepSeconds(0.9f, kFrame);
  EXPECT_EQ(r.agent().speed, 0) << "a quarter turn takes a second";
  EXPECT_LT(Flat(r.body().position() - start), 1e-3f);
  EXPECT_NEAR(r.pitch(), 1, 1e-3f) << "idling";
  r.world.StepSeconds(0.5f, kFrame);
  EXPECT_EQ(r.agent().speed, kNormSpeed);
  EXPECT_GT(r.pitch(), 5);
  // The pitch is the agent's actual speed plus one, which gives the 1 of idling above and about 13
  // at full normal speed.
  EXPECT_NEAR(r.pitch(), glm::length(r.agent().velocity()) + 1, 1e-3f);
  Time::timeScale = 0;
  r.world.Step(1, kFrame);
  EXPECT_EQ(r.pitch(), 0) << "silent while paused";
  // The time scale is static and outlives this world, so it is put back for whatever runs next.
  Time::timeScale = 1;
}

TEST(FirstPrize, ChasesOnSightAndGivesUpHalfASecondAfterLosingIt) {
  Robot r(0, false);  // facing away, so it turns for two seconds before it could reach the player
  // With the screen open the player is in sight from the start, so three frames in all are enough
  // for the chase to begin while it still faces the other way.
  r.world.Step(2, kFrame);
  EXPECT_TRUE(r.fp().playerSeen);
  EXPECT_EQ(r.fp().currentSpeed, kRunSpeed);
  EXPECT_LT(Flat(r.agent().destination() - r.world.Object("Player").transform().position()), 0.5f);
  EXPECT_EQ(r.Said("Found"), 1);
  r.world.Step(10, kFrame);
  EXPECT_EQ(r.Said("Found"), 1) << "once a sighting";

  r.world.Object("1st Prize").GetComponent<AudioSource>()->Stop();  // done speaking
  r.screen->SetActive(true);
  // This wait and the next end 0.4 s and 0.6 s after the screen closes, either side of the half
  // second.
  r.world.StepSeconds(0.4f, kFrame);
  EXPECT_TRUE(r.fp().playerSeen) << "still chasing";
  // The speed drops as soon as sight is lost, while playerSeen holds on for the rest of the half
  // second; the two must not be taken for one state.
  EXPECT_EQ(r.fp().currentSpeed, kNormSpeed);
  r.world.StepSeconds(0.2f, kFrame);
  EXPECT_FALSE(r.fp().playerSeen);
  EXPECT_EQ(r.Said("Lost"), 1);
  // Having given up, it is back to wandering, and the hall's one hallway spot is its target again.
  EXPECT_LT(Flat(r.agent().destination() - Vector3(test::kHallwaySpotX, 0, test::kHallwaySpotZ)), 0.5f);
}

TEST(FirstPrize, SpinsOnTheSpotForFifteenSecondsAfterGoCrazyWhileStillFollowingThePlayer) {
  Robot r(180, false);  // facing the player
  r.fp().GoCrazy();
  const Vector3 start = r.body().position();
  float before = r.heading();
  // Half a second at 180 degrees a second gives the 90 expected below. Together with the 14.4 s
  // that follow this comes to 14.9 s, and the last 0.2 s lead past the fifteen.
  r.world.StepSeconds(0.5f, kFrame);
  EXPECT_NEAR(math::DeltaAngle(before, r.heading()), 90, 0.5f) << "half a turn a second, always one way";
  r.world.StepSeconds(14.4f, kFrame);
  EXPECT_LT(Flat(r.body().position() - start), 1e-3f);
  EXPECT_GT(r.fp().crazyTime, 0);
  EXPECT_TRUE(r.fp().playerSeen);
  r.world.StepSeconds(0.2f, kFrame);
  EXPECT_LE(r.fp().crazyTime, 0);
  before = r.heading();
  r.world.Step(1, kFrame);
  // Spinning would turn it by 3 degrees in this frame, and its usual turning by at most 1.5. The
  // bound of 2.5 tells them apart even if it still has to turn towards the player.
  EXPECT_LT(std::abs(math::DeltaAngle(before, r.heading())), 180 * kFrame - 0.5f) << "no longer spinning";
}

TEST(FirstPrize, StopsBrakingWhileItTouchesThePlayerAndSaysItsHugLineOncePerWanderTarget) {
  Robot r(180, false);
  r.world.Step(2, kFrame);
  r.world.Object("1st Prize").GetComponent<AudioSource>()->Stop();  // done saying it found the player
  // It has 20 units less its radius to cover at speed 30, so two seconds are ample. The loop ends
  // on the frame of the first hug line, so the check after it tells a contact from a timeout.
  for (int frame = 0; frame < test::FramesIn(2, kFrame) && r.Said("Hug") == 0; ++frame) r.world.Step(1, kFrame);
  ASSERT_EQ(r.Said("Hug"), 1);
  r.world.Step(3, kFrame);
  EXPECT_FALSE(r.agent().autoBraking) << "it drives on into the player";

  Transform& player = r.world.Object("Player").transform();
  // Far outside its sphere, which ends the contact at once. The waits of 0.9 s and 1.1 s in all
  // then enclose the second for which it goes on without braking.
  player.SetPosition({80, 4, -80});
  r.world.StepSeconds(0.9f, kFrame);
  EXPECT_FALSE(r.agent().autoBraking);
  r.world.StepSeconds(0.2f, kFrame);
  EXPECT_TRUE(r.agent().autoBraking) << "a second after it let go";

  // Two units away is within its radius of 3, so they touch without a chase. The count of hug
  // lines covers the whole test, so staying at 1 shows that this second contact was silent.
  player.SetPosition(r.body().position() + Vector3(0, 0, -2));
  r.world.Step(3, kFrame);
  EXPECT_FALSE(r.agent().autoBraking);
  EXPECT_EQ(r.Said("Hug"), 1) << "no second hug line before a new wander target";
}

TEST(FirstPrize, MovesOnWhenItTwitchesOnTheSpotShortOfItsTargetButNotWhileItTurns) {
  const Vector3 hallway(test::kHallwaySpotX, 0, test::kHallwaySpotZ), elsewhere(-60, 0, 60);
  {
    Robot r(180);  // half a turn, two seconds on the spot, and then it drives
    // Its present destination was taken from the spot before this move, so it still points at the
    // old place. A fresh choice would read the new one, and that is how both halves of the test
    // notice that it moved on.
    r.world.Object("hallSpot").transform().SetPosition(elsewhere);
    r.world.StepSeconds(2.5f, kFrame);
    EXPECT_LT(Flat(r.agent().destination() - hallway), 0.5f) << "turning is no stop";
  }
  Robot r(0);
  r.world.StepSeconds(0.5f, kFrame);  // driving north, 15 units short of its target
  r.world.Object("hallSpot").transform().SetPosition(elsewhere);
  // Back and forth at 3 units a second across its way: faster than a stop, yet never leaving the
  // spot, and turning and driving by turns as its path's corner swings about.
  int frame = 0;
  // Ends once the destination is the moved spot, or after six seconds, so that the frame count
  // gives the time it took.
  for (; frame < test::FramesIn(6, kFrame) && Flat(r.agent().destination() - elsewhere) > 0.5f; ++frame) {
    // Set anew each frame with the sign reversed: one frame at 3 units a second is 0.05 units, and
    // the next takes it back.
    r.agent().SetVelocity({frame % 2 ? 3.0f : -3.0f, 0, 0});
    r.world.Step(1, kFrame);
  }
  // A second to tell the twitch from a walk, then half a turn's time and a second.
  EXPECT_NEAR(frame * kFrame, 1 + 180 / kTurnSpeed + 1, 0.2f);
}

TEST(FirstPrizeView, TheNearestOfSixteenViewsHalvesToTheEvenOne) {
  // A view spans 360 / 16 = 22.5 degrees. 11.25 is 0.5 views and goes to 0, 33.75 is 1.5 and goes
  // to 2, 326.25 is 14.5 and goes to 14. 348.75 is 15.5, which rounds to 16 and wraps to 0, and
  // 405 is 18, which wraps to 2.
  const std::pair<float, int> cases[] = {{0, 0},       {11.25f, 0},  {11.3f, 1}, {33.75f, 2}, {90, 4},
                                         {326.25f, 14}, {348.75f, 0}, {348.7f, 15}, {405, 2}, {720, 0}};
  for (const auto& [degrees, view] : cases) EXPECT_EQ(FirstPrizeSpriteScript::ViewFor(degrees), view) << degrees;
}

TEST(FirstPrizeView, ThePictureIsTheSideOfTheRobotThatFacesTheCamera) {
  struct Case {
    const char* name;
    float heading;
    Vector3 camera;  // from the robot
    int view;
  };
  // Views count anticlockwise seen from above, starting with the camera on its right, four to a
  // quarter turn. A camera to the north-east of a robot facing north stands at 45 degrees, which
  // is view 2. Turning the robot east adds 90 degrees, so from the east one sees its front, view
  // 4.
  const Case cases[] = {
      {"its right side", 0, {10, 0, 0}, 0},   {"its front", 0, {0, 0, 10}, 4},
      {"its left side", 0, {-10, 0, 0}, 8},   {"its back", 0, {0, 0, -10}, 12},
      {"turned east, seen from the east", 90, {10, 0, 0}, 4},
      {"front right", 0, {10, 0, 10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string sprites;
    // Builds the sixteen quoted sprite names in order, numbers padded to two digits, so that the
    // place in the list is the number of the view.
    for (int i = 0; i < 16; ++i)
      sprites += std::string(i ? ", " : "") + "\"Sprites/Characters/FirstPrize_" + (i < 10 ? "0" : "") +
                 std::to_string(i) + ".json\"";
    test::TestWorld world;
    world.LoadJson(R"({"objects": [
      {"id": "cam"},
      {"id": "robot", "children": [{"id": "view", "components": [
        {"type": "SpriteRenderer"},
        {"type": "FirstPrizeSpriteScript", "cam": "cam", "body": "robot", "sprites": [)" + sprites + R"(]}
      ]}]}
    ]})");
    world.Object("robot").transform().SetEulerAngles({0, c.heading, 0});
    world.Object("cam").transform().SetPosition(c.camera);
    world.Step(1, kFrame);
    auto& view = *world.Object("view").GetComponent<FirstPrizeSpriteScript>();
    // Despite its name, angle holds the index of the view and not degrees, so it can be compared
    // with the place in sprites.
    EXPECT_EQ(view.angle, c.view);
    EXPECT_EQ(world.Object("view").GetComponent<SpriteRenderer>()->sprite, view.sprites[c.view]);
  }
}

// A cart on a rigid body in front of a stand-in for First Prize, whose agent the test drives.
const std::string kCart = R"(
    {"id": "robot", "name": "1st Prize", "position": [0, 4, 20], "components": [
      {"type": "NavAgent", "speed": 0, "baseOffset": 4},
      {"type": "SphereCollider", "isTrigger": true, "radius": 3},
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false}
    ]},
    {"id": "cart", "position": [0, 4, 21], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
      {"type": "Rigidbody", "useGravity": false},
      {"type": "HuggingScript"}
    ]})";

// The agent's own speed is 0, so the velocity is imposed again before each frame and does not
// depend on what the agent makes of it during a step.
void Drive(test::TestWorld& world, const Vector3& velocity, float seconds) {
  auto& agent = *world.Object("1st Prize").GetComponent<NavAgent>();
  for (int i = 0; i < test::FramesIn(seconds, kFrame); ++i) {
    agent.SetVelocity(velocity);
    world.Step(1, kFrame);
  }
}

TEST(Hugging, ARigidBodyRidesAlongWithTheRobotUntilALeaveOrASecondWithoutContact) {
  test::TestWorld world;
  world.LoadJson(test::CharacterHall(kCart));
  auto& cart = world.Object("cart");
  auto& hug = *cart.GetComponent<HuggingScript>();
  const Vector3 push(0, 0, 9);
  Drive(world, push, 0.5f);
  EXPECT_TRUE(hug.inBsoda);
  // Each contact imposes the robot's velocity plus a tenth of the cart's own: 10 in the end.
  EXPECT_NEAR(cart.GetComponent<Rigidbody>()->velocity.z, 10, 0.1f);
  // The cart starts one unit ahead and gains about one unit a second on the robot, so after half a
  // second the gap is still small; without contact the robot would have passed it.
  EXPECT_LT(cart.transform().position().z - world.Object("1st Prize").transform().position().z, 5.5f)
      << "it keeps up";

  world.Object("1st Prize").SetActive(false);  // gone without a leave
  world.StepSeconds(0.9f, kFrame);
  EXPECT_TRUE(hug.inBsoda);
  world.StepSeconds(0.2f, kFrame);
  EXPECT_FALSE(hug.inBsoda);

  test::TestWorld left;
  left.LoadJson(test::CharacterHall(kCart));
  Drive(left, push, 0.2f);
  left.Object("1st Prize").transform().SetPosition({60, 4, -60});
  // Two frames are a thirtieth of a second, far too short for the one-second limit to run out, so
  // it must be the leave that ends the ride.
  left.Step(2, kFrame);
  EXPECT_FALSE(left.Object("cart").GetComponent<HuggingScript>()->inBsoda) << "a leave ends it at once";
}

}  // namespace
}  // namespace zudav
