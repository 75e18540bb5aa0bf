/*
 * Checks the input state that scripts read through Input: keys, mouse buttons, named buttons,
 * axes, pointer and cursor. The tests feed raw events into a TestWorld, step it and then read
 * Input, so events sent before a step show up in the frame that the step runs. Down and up last a
 * single frame, while held state and axis values stay until they are changed.
 */
#include "Platform/Input/Input.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace zudav {
namespace {

// held / went down / went up of one key over consecutive frames
struct KeyFrame {
  // The defaulted comparison lets a whole sequence of frames be checked with one vector
  // comparison.
  bool held, down, up;
  bool operator==(const KeyFrame&) const = default;
};
KeyFrame Read(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

TEST(Input, KeyStateOverFrames) {
  using Script = std::function<void(test::TestWorld&, int frame)>;  // runs before each frame
  struct Case {
    const char* name;
    Script script;
    // One entry for each frame; its length also decides how many frames the script runs for.
    std::vector<KeyFrame> expected;
  };
  const KeyFrame idle{false, false, false}, pressed{true, true, false}, held{true, false, false},
      released{false, false, true};
  const std::vector<Case> cases = {
      {"press, hold, release",
       [](test::TestWorld& w, int f) {
         if (f == 1) w.Key(KeyCode::Space, true);
         if (f == 3) w.Key(KeyCode::Space, false);
       },
       {pressed, held, released, idle}},
      {"a tap within one frame still shows as held for that frame",
       [](test::TestWorld& w, int f) {
         // Both events arrive before frame 2. That frame shows the press, and the release is put
         // off to frame 3, so a script polling once a frame cannot miss the tap.
         if (f != 2) return;
         w.Key(KeyCode::Space, true);
         w.Key(KeyCode::Space, false);
       },
       {idle, pressed, released, idle}},
      {"pressing a held key again changes nothing",
       [](test::TestWorld& w, int f) {
         if (f <= 2) w.Key(KeyCode::Space, true);
       },
       {pressed, held, held, held}},
      {"release and press again in one frame keeps it held",
       [](test::TestWorld& w, int f) {
         if (f == 1) w.Key(KeyCode::Space, true);
         // Release and press cancel out within the frame: neither an up nor a second down is
         // reported.
         if (f == 2) w.Key(KeyCode::Space, false), w.Key(KeyCode::Space, true);
       },
       {pressed, held, held, held}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    std::vector<KeyFrame> seen;
    // Frames count from 1 to match the scripts. The order matters: send events, step, then read
    // what that frame shows.
    for (int f = 1; f <= static_cast<int>(c.expected.size()); ++f) {
      c.script(world, f);
      world.Step();
      seen.push_back(Read(KeyCode::Space));
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(Input, MouseButtonsAreKeyCodes) {
  test::TestWorld world;
  world.Key(KeyCode::Mouse1, true);
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::anyKeyDown());
  // With no new event the button stays held, but its down edge is gone.
  world.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  world.Key(KeyCode::Mouse1, false);
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::anyKey());
}

TEST(Input, NamedButtonsFollowTheirKeysAndDirectPresses) {
  test::TestWorld world;
  world.Key(KeyCode::LeftControl, true);
  world.Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_FALSE(Input::GetButton("Fire2"));

  // A second source of the same button does not make it go down again.
  world.Key(KeyCode::Mouse0, true);
  // Fire1 is now held by three sources: LeftControl, Mouse0 and the direct press. It goes down
  // with the first and comes up only when the last lets go.
  world.Button("Fire1", true);
  world.Step();
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));

  world.Key(KeyCode::LeftControl, false);
  world.Key(KeyCode::Mouse0, false);
  world.Step();
  EXPECT_TRUE(Input::GetButton("Fire1")) << "still held directly";
  world.Button("Fire1", false);
  world.Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));

  struct Case {
    KeyCode key;
    const char* button;
  };
  // The world is reused, so each key is released before the next one is tried. Otherwise Fire2
  // would still be held by Mouse1 when LeftAlt is pressed, and no new down would show.
  for (Case c : {Case{KeyCode::Mouse1, "Fire2"}, Case{KeyCode::LeftAlt, "Fire2"}, Case{KeyCode::LeftShift, "Run"}}) {
    SCOPED_TRACE(c.button);
    world.Key(c.key, true);
    world.Step();
    EXPECT_TRUE(Input::GetButtonDown(c.button));
    world.Key(c.key, false);
    world.Step();
    EXPECT_TRUE(Input::GetButtonUp(c.button));
  }
  EXPECT_FALSE(Input::GetButton("Jump")) << "not a named button";
}

TEST(Input, DirectButtonPressCountsAsAnyKey) {
  test::TestWorld world;
  world.Button("Run", true);
  world.Step();
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
  // The press works one way: a key drives its named button, but pressing Run directly does not
  // press LeftShift.
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
}

// Opposite keys add up to zero. Between keys and device the stronger push wins and the two are not
// summed: S against half a stick forward gives -1, not -0.5.
TEST(Input, AxesFromKeysAndDevices) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    float deviceForward;
    float forward, strafe;
  };
  const Case cases[] = {
      {"nothing", {}, 0, 0, 0},
      {"W", {KeyCode::W}, 0, 1, 0},
      {"S and left arrow", {KeyCode::S, KeyCode::LeftArrow}, 0, -1, -1},
      {"W and S cancel", {KeyCode::W, KeyCode::S}, 0, 0, 0},
      {"up arrow and D", {KeyCode::UpArrow, KeyCode::D}, 0, 1, 1},
      {"half a stick", {}, 0.5f, 0.5f, 0},
      {"a key pushes harder than half a stick", {KeyCode::S}, 0.5f, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    for (KeyCode k : c.keys) world.Key(k, true);
    world.Axis("Forward", c.deviceForward);
    world.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Forward"), c.forward);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Strafe"), c.strafe);
  }
}

TEST(Input, AxisValuesAndPointerHoldUntilChanged) {
  test::TestWorld world;
  world.Axis("Mouse X", 2.5f);
  world.Axis("Mouse ScrollWheel", -0.1f);
  world.Pointer(640, 10);
  // Three frames without new events: the values are neither cleared nor added up from frame to
  // frame.
  world.Step(3);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.1f);
  EXPECT_EQ(Input::mousePosition(), Vector2(640, 10));
  world.Axis("Mouse X", 0);
  world.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  // An unknown axis name reads as zero.
  EXPECT_FLOAT_EQ(Input::GetAxis("Nonsense"), 0);
}

TEST(Input, CursorStateIsKeptForTheWindow) {
  test::TestWorld world;
  EXPECT_EQ(Input::lockState(), CursorLockMode::None);
  EXPECT_TRUE(Input::cursorVisible());
  Input::SetLockState(CursorLockMode::Locked);
  Input::SetCursorVisible(false);
  // Loading another scene must not reset the lock state or the visibility set above.
  world.LoadJson(R"({"objects": []})", "Next");
  world.Step();
  EXPECT_EQ(Input::lockState(), CursorLockMode::Locked);
  EXPECT_FALSE(Input::cursorVisible());
}

}  // namespace
}  // namespace zudav
