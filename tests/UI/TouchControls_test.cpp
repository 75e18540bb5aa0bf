/*
 * Plays scripted finger touches against a small on-screen layout read from JSON and checks what
 * the game would read from Input, and what the panel shows, frame by frame. Finger queues touches
 * in a TestWorld, Step applies them in the next frame, and Read gathers the result into a Reading
 * that can be compared and printed. Most tests lock the cursor first, because the controls answer
 * touches only in that state; the one that leaves it free shows a finger acting as the mouse.
 */
#include "Platform/Input/TouchControls.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "Platform/Core/SceneObject.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/TouchPanel.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// The default 1280x720 screen, a canvas unit a pixel: a look area over the right half, a stick over
// the left half (its ring, 100 pixels in radius, rests at (200, 200)), a take button around
// (1180, 100) and an item slot around (1180, 620), both inside the look area.
const char* kControls = R"({"objects": [
  {"id": "touch", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1280, 720]},
                                 {"type": "TouchPanel", "scaled": ["ring", "take"], "stick": "ring"}],
   "children": [
    {"id": "look", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                  {"type": "TouchControl", "kind": "look"}]},
    {"id": "stick", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "size": [0, 0]},
                                   {"type": "TouchControl", "kind": "stick", "base": "ring", "knob": "knob"}],
     "children": [
      {"id": "ring", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                     "anchoredPosition": [200, 200], "size": [200, 200]}, {"type": "Image"}],
       "children": [{"id": "knob", "components": [{"type": "RectTransform", "size": [100, 100]}, {"type": "Image"}]}]}]},
    {"id": "take", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                   "anchoredPosition": [-100, 100], "size": [100, 100]}, {"type": "Image"},
                                  {"type": "TouchControl", "name": "Fire1", "pressed": "take"}]},
    {"id": "slot", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                   "anchoredPosition": [-100, -100], "size": [80, 80]},
                                  {"type": "TouchControl", "name": "Slot2", "reach": 10}]}]}]})";

// Centres in screen pixels. The look area spans x 640 to 1280 and y 0 to 720, so its middle is
// (960, 360).
constexpr Vector2 kRing{200, 200}, kTake{1180, 100}, kSlot{1180, 620}, kLook{960, 360};

// What the game reads in one frame.
struct Reading {
  float forward, strafe, mouseX;
  bool fire1, fire1Down, slot;
  // Axes are compared with a tolerance because the stick and the turn come out of float divisions;
  // the buttons must match exactly.
  bool operator==(const Reading& o) const {
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    return near(forward, o.forward) && near(strafe, o.strafe) && near(mouseX, o.mouseX) && fire1 == o.fire1 &&
           fire1Down == o.fire1Down && slot == o.slot;
  }
};
// Lets a failed comparison print the readings by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << "{forward " << r.forward << ", strafe " << r.strafe << ", mouse x " << r.mouseX << ", fire1 " << r.fire1
             << (r.fire1Down ? " down" : "") << ", slot " << r.slot << "}";
}
// The values stand in the order of Reading's fields, since the braces fill them by position.
Reading Read() {
  return {Input::GetAxis("Forward"), Input::GetAxis("Strafe"), Input::GetAxis("Mouse X"), Input::GetButton("Fire1"),
          Input::GetButtonDown("Fire1"), Input::GetTouchButton("Slot2")};
}

// One finger, told apart by its id. Each call only queues a touch for the next frame, so nothing
// changes until the world steps, and several calls before one Step share that frame.
struct Finger {
  test::TestWorld& world;
  int64_t id;
  void Down(Vector2 p) { world.Touch(id, TouchPhase::Down, p.x, p.y); }
  void Move(Vector2 p) { world.Touch(id, TouchPhase::Move, p.x, p.y); }
  void Up(Vector2 p) { world.Touch(id, TouchPhase::Up, p.x, p.y); }
};

// 72 pixels of drag is a tenth of the screen's height.
constexpr float kTenthTurn = TouchControls::kLookPerScreenHeight / 10;
// Half the ring's radius, past the dead zone.
constexpr float kHalfStick = (0.5f - TouchControls::kStickDeadZone) / (1 - TouchControls::kStickDeadZone);

TEST(TouchControls, FingersDriveTheStickTheLookAndTheButtons) {
  using Script = std::function<void(Finger& a, Finger& b, int frame)>;  // before each frame
  struct Case {
    const char* name;
    Script script;
    // One reading a frame; its length also sets how many frames the case runs.
    std::vector<Reading> expected;
  };
  const Reading idle{0, 0, 0, false, false, false};
  const std::vector<Case> cases = {
      {"the stick deflects by the finger's way from where it landed, not from the ring",
       [](Finger& a, Finger&, int f) {
         // Landing 30 pixels off the centre on both axes deflects nothing, so the first reading is
         // idle. The later moves count from here: 100 up is the full radius and gives 1, 50 right
         // gives kHalfStick.
         if (f == 1) a.Down(kRing + Vector2(30, 30));
         if (f == 2) a.Move(kRing + Vector2(30, 130));
         if (f == 3) a.Move(kRing + Vector2(80, 30));
         // 330 pixels below the landing point is more than three radii, yet the axis stops at -1.
         if (f == 4) a.Move(kRing + Vector2(30, -300));
       },
       {idle, {1, 0, 0, false, false, false}, {0, kHalfStick, 0, false, false, false}, {-1, 0, 0, false, false, false}}},
      {"a drag on the look area turns by its sideways way in that frame only",
       [](Finger& a, Finger&, int f) {
         if (f == 1) a.Down(kLook);
         if (f == 2) a.Move(kLook + Vector2(72, 50));
         // Two moves in one frame add up: from 72 to 36 to 0 is 72 pixels back, the same turn as
         // before with the sign reversed. The fourth frame has no move and so no turn.
         if (f == 3) a.Move(kLook + Vector2(36, 50)), a.Move(kLook + Vector2(0, 50));
       },
       {idle, {0, 0, kTenthTurn, false, false, false}, {0, 0, -kTenthTurn, false, false, false}, idle}},
      {"a button holds its named button; a slot is held by its name; both lie over the look area",
       [](Finger& a, Finger& b, int f) {
         if (f == 1) a.Down(kTake), b.Down(kSlot);
         // The finger ends at (880, 100), over the look area, but Mouse X stays 0: a finger keeps
         // the control it landed on. Fire1 is still held here, while its Down reading lasted for
         // the first frame only.
         if (f == 2) a.Move(kTake + Vector2(-300, 0)), b.Up(kSlot);  // sliding off a button keeps it
         if (f == 3) a.Up(kTake + Vector2(-300, 0));
       },
       {{0, 0, 0, true, true, true}, {0, 0, 0, true, false, false}, idle}},
      {"a small button answers a little beyond its rectangle, as far as its reach",
       [](Finger& a, Finger& b, int f) {
         // The slot's edge is 40 pixels from its centre and the reach adds 10, so a touch 45 to
         // the right still takes hold of it.
         if (f == 1) a.Down(kSlot + Vector2(45, 0)), b.Down(kSlot + Vector2(0, -55));
       },
       {{0, 0, 0, false, false, true}}},
      {"a tap within one frame holds for that frame",
       [](Finger& a, Finger& b, int f) {
         // Both the press and the release arrive before the game reads anything, so the press has
         // to outlast its release by that one reading.
         if (f == 1) a.Down(kTake), a.Up(kTake), b.Down(kSlot), b.Up(kSlot);
       },
       {{0, 0, 0, true, true, true}, idle}},
      {"two fingers at once: walking while turning, then taking while walking",
       [](Finger& a, Finger& b, int f) {
         if (f == 1) a.Down(kRing), b.Down(kLook);
         if (f == 2) a.Move(kRing + Vector2(0, 100)), b.Move(kLook + Vector2(72, 0));
         // The first finger sends nothing in this frame, yet Forward stays 1: the stick keeps its
         // deflection until the finger moves or lifts, unlike the look.
         if (f == 3) b.Up(kLook + Vector2(72, 0));
         if (f == 4) b.Down(kTake);
       },
       {idle, {1, 0, kTenthTurn, false, false, false}, {1, 0, 0, false, false, false}, {1, 0, 0, true, true, false}}},
      {"a finger that leaves the screen lets go of what it held; an unknown finger changes nothing",
       [](Finger& a, Finger& b, int f) {
         if (f == 1) a.Down(kRing), b.Down(kTake);
         if (f == 2) a.Move(kRing + Vector2(0, 100));
         if (f == 3) a.Up(kRing + Vector2(0, 100)), b.Up(kTake);
         // The first finger has already lifted, so its move has no landing to count from; finger
         // 99 never landed at all.
         if (f == 4) a.Move(kRing), Finger{b.world, 99}.Up(kTake);
       },
       {{0, 0, 0, true, true, false}, {1, 0, 0, true, false, false}, idle, idle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so that no finger or button held at the end of one reaches the
    // next.
    test::TestWorld world;
    world.LoadJson(kControls);
    Input::SetLockState(CursorLockMode::Locked);
    Finger a{world, 1}, b{world, 2};
    std::vector<Reading> seen;
    for (int f = 1; f <= static_cast<int>(c.expected.size()); ++f) {
      // The script runs before the step because its touches are queued for the frame about to
      // begin.
      c.script(a, b, f);
      world.Step();
      seen.push_back(Read());
    }
    EXPECT_EQ(seen, c.expected);
  }
}

// The cursor is left unlocked here, unlike in the other tests.
TEST(TouchControls, OutsidePlayTheFirstFingerIsTheMouse) {
  test::TestWorld world;
  world.LoadJson(kControls);
  Finger a{world, 1}, b{world, 2};
  a.Down(kTake);
  b.Down(kLook);  // a second finger does nothing
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The second finger landed later and elsewhere, but the pointer stays with the first.
  EXPECT_EQ(Input::mousePosition(), kTake);
  EXPECT_FALSE(Input::GetTouchButton("Fire1")) << "the button is not taken hold of";
  a.Move(kSlot);
  world.Step();
  EXPECT_EQ(Input::mousePosition(), kSlot);
  a.Up(kSlot);
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(TouchControls, ShowOnATouchAndHideWhenAKeyOrTheMouseIsUsed) {
  test::TestWorld world;
  world.LoadJson(kControls);
  Input::SetLockState(CursorLockMode::Locked);
  // Whether the panel is drawn is read from its canvas being enabled, which must agree with what
  // Input reports.
  const auto drawn = [&] { return world.Object("touch").GetComponent<Canvas>()->enabled; };
  world.Step();
  EXPECT_FALSE(Input::touchControlsShown());
  EXPECT_FALSE(drawn());
  Finger{world, 1}.Down(kRing);
  world.Step();
  EXPECT_TRUE(Input::touchControlsShown());
  EXPECT_TRUE(drawn());
  // The finger is still down when the key hides the controls, and the key is never released, so
  // the next touch shows them again while it is held: the latest use decides.
  world.Key(KeyCode::W, true);
  world.Step();
  EXPECT_FALSE(drawn());
  Finger{world, 2}.Down(kTake);
  world.Step();
  EXPECT_TRUE(drawn());
  world.Pointer(10, 10);
  world.Step();
  EXPECT_FALSE(drawn());
}

TEST(TouchControls, TheRingMovesToTheLandingFingerAndTheKnobFollowsIt) {
  test::TestWorld world;
  world.LoadJson(kControls);
  Input::SetLockState(CursorLockMode::Locked);
  const auto centre = [&](const char* id) { return world.Object(id).GetComponent<RectTransform>()->screenRect().center(); };
  Finger a{world, 1};
  a.Down({300, 400});
  world.Step();
  a.Move({300, 450});
  world.Step();
  EXPECT_EQ(centre("ring"), Vector2(300, 400));
  // The knob stands at the deflection left after the dead zone, times the radius of 100, rather
  // than at the finger's raw 50 pixels.
  EXPECT_NEAR(centre("knob").y, 400 + kHalfStick * 100, 1e-3);
  a.Up({300, 450});
  world.Step();
  // Once the finger lifts, ring and knob both return to the resting place.
  EXPECT_EQ(centre("ring"), kRing);
  EXPECT_EQ(centre("knob"), kRing);
}

// The ring's knob travels 50 pixels past it, so from 1.35 up the stick would leave the screen's
// left edge: 1.6 is drawn at 1.3, and stays so while a finger holds the ring far from that edge.
TEST(TouchControls, TheSizeDrawnIsTheLargestThatFitsAndHoldsWhileTheStickIsHeld) {
  test::TestWorld world;
  world.LoadJson(kControls);
  Input::SetLockState(CursorLockMode::Locked);
  TouchControls& touch = world.engine().Get<InputSystem>().touch();
  const TouchPanel& panel = *world.Object("touch").GetComponent<TouchPanel>();
  const auto ringWidth = [&] { return world.Object("ring").GetComponent<RectTransform>()->screenRect().size.x; };
  touch.scale = 1.6f;
  world.Step();
  // Ring and knob together reach 150 pixels from the centre at scale 1. The centre rests 200 from
  // the edge: 1.3 needs 195 and fits, 1.35 needs 202.5 and does not. The ring's width is then 200
  // * 1.3 = 260.
  EXPECT_FLOAT_EQ(panel.shownScale(), 1.3f);
  EXPECT_FLOAT_EQ(ringWidth(), 260);
  Finger a{world, 1};
  a.Down({500, 400});
  world.Step();
  // The second step runs with the ring already at (500, 400), where even 1.6 would clear the left
  // edge with 240 pixels, so a size worked out afresh would show up here.
  world.Step();
  EXPECT_FLOAT_EQ(panel.shownScale(), 1.3f);
  EXPECT_FLOAT_EQ(ringWidth(), 260);
  // The release and the new scale reach the same frame; with the stick free the size may change
  // again, to 200 * 0.8 = 160.
  a.Up({500, 400});
  touch.scale = 0.8f;
  world.Step();
  EXPECT_FLOAT_EQ(panel.shownScale(), 0.8f);
  EXPECT_FLOAT_EQ(ringWidth(), 160);
}

}  // namespace
}  // namespace zudav
