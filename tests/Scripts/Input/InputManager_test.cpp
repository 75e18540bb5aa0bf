/*
 * Tests how key bindings are read from Prefs, changed, saved and turned into held, pressed and
 * released actions. A binding is a pair of key codes, stored as two numbers with a comma between,
 * and either key triggers the action. The manager reads the store when it comes into being, so a
 * test that prepares stored values does so before its first call to Instance(). Input set on the
 * test world takes effect with the next Step(), after which the action queries are checked. The
 * last test feeds touches through the same queries.
 */
#include "Scripts/Input/InputManager.h"

#include <gtest/gtest.h>

#include <set>

#include "Platform/Core/Engine.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Prefs/Prefs.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Counts the requests to write the store out.
struct CountingStore : PrefsStore {
  // Counts calls only; the values themselves are kept by the base class and read through values().
  int saves = 0;
  void Save() override { ++saves; }
};

// Prefs takes ownership of the store, so the reference is taken before the move and holds only as
// long as Prefs keeps this store.
CountingStore& UseCountingStore() {
  auto store = std::make_unique<CountingStore>();
  CountingStore& ref = *store;
  Prefs::Use(std::move(store));
  return ref;
}

InputBinding Binding(InputAction action) { return InputManager::Instance()->KeyboardMapping.at(action); }

TEST(InputManager, BindingsComeFromTheStoreOrTheirDefaults) {
  struct Case {
    const char* stored;  // under InputBinding_MoveLeft; null: absent
    InputBinding expected;
  };
  const InputBinding fallback{KeyCode::A, KeyCode::None};
  // Spaces around a number and a leading sign are accepted, and so is a code that belongs to no
  // key, such as -5. A space inside a number, a missing or third field, or trailing letters reject
  // the whole string, not just one half. 4294967296 is 2 to the power 32: cut to 32 bits it would
  // become 0 and pass for no key, so it has to be rejected as too large.
  const std::vector<Case> cases = {
      {nullptr, fallback},
      {"100,0", {KeyCode::D, KeyCode::None}},
      {" 119 , 323 ", {KeyCode::W, KeyCode::Mouse0}},
      {"+100,-5", {KeyCode::D, static_cast<KeyCode>(-5)}},
      {"0,0", {KeyCode::None, KeyCode::None}},
      {"100", fallback},
      {"100,0,0", fallback},
      {"100,x", fallback},
      {"100,", fallback},
      {"1 00,0", fallback},
      {"4294967296,0", fallback},
      {"", fallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    test::TestWorld world;
    // Stored before Binding() first asks for the manager, which is when the string is read.
    if (c.stored) Prefs::SetString("InputBinding_MoveLeft", c.stored);
    EXPECT_EQ(Binding(InputAction::MoveLeft), c.expected);
    EXPECT_EQ(Binding(InputAction::Interact), InputBinding(KeyCode::None, KeyCode::Mouse0));
    EXPECT_EQ(InputManager::Instance()->KeyboardMapping.size(), 15u);
    // No readable row expects the default, so equality with it marks the unreadable ones. An
    // absent entry falls back too, but silently.
    EXPECT_EQ(world.CountLog(LogType::Warning), c.stored && c.expected == fallback ? 1 : 0) << "an unreadable one is named";
  }
}

TEST(InputManager, AValueOfAnotherKindFallsBackToTheDefault) {
  test::TestWorld world;
  // The entry exists but holds an integer where a string is looked for.
  Prefs::SetInt("InputBinding_Run", 7);
  EXPECT_EQ(Binding(InputAction::Run), InputBinding(KeyCode::LeftShift, KeyCode::None));
}

TEST(InputManager, LoadingWritesNothingAndSavingWritesTwoNumbers) {
  test::TestWorld world;
  // Put in place before the manager exists, so that both its loading and its saving go through the
  // counting store.
  CountingStore& store = UseCountingStore();
  InputManager& input = *InputManager::Instance();
  EXPECT_TRUE(store.values().empty());

  // None means leave this slot alone, so Left Shift stays and the stored pair becomes 304,326.
  // Emptying a slot needs the Clear methods.
  input.Modify(InputAction::Run, KeyCode::None, KeyCode::Mouse3);
  input.ClearPrimaryKey(InputAction::Jump);
  // Changes stay in memory until Save() is called.
  EXPECT_EQ(store.saves, 0);
  input.Save();
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(Prefs::GetString("InputBinding_MoveLeft"), "97,0");
  EXPECT_EQ(Prefs::GetString("InputBinding_Interact"), "0,323");
  EXPECT_EQ(Prefs::GetString("InputBinding_Run"), "304,326");
  EXPECT_EQ(Prefs::GetString("InputBinding_Jump"), "0,0");
  // Saving writes all fifteen actions, not just the two that were changed.
  EXPECT_EQ(store.values().size(), 15u);

  input.SetDefaults();
  // SetDefaults() saves by itself, with no call to Save() after it.
  EXPECT_EQ(store.saves, 2);
  EXPECT_EQ(Prefs::GetString("InputBinding_Run"), "304,0");
  EXPECT_EQ(Prefs::GetString("InputBinding_Jump"), "32,0");
}

TEST(InputManager, AnActionGoesDownForOneUpdateAndStaysHeldWhileItsKeyIs) {
  test::TestWorld world;
  InputManager& input = *InputManager::Instance();
  // One update: the state of the mouse button going in, and the three answers expected after it.
  struct Frame {
    bool mouseDown;
    bool held, down, up;
  };
  // Three frames down and two up: down is true only in the first, up only in the fourth, and held
  // throughout the first three.
  const std::vector<Frame> frames = {
      {true, true, true, false},
      {true, true, false, false},
      {true, true, false, false},
      {false, false, false, true},
      {false, false, false, false},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    world.Key(KeyCode::Mouse0, frames[i].mouseDown);
    world.Step();
    EXPECT_EQ(input.GetActionKey(InputAction::Interact), frames[i].held);
    EXPECT_EQ(input.GetActionKeyDown(InputAction::Interact), frames[i].down);
    EXPECT_EQ(input.GetActionKeyUp(InputAction::Interact), frames[i].up);
  }
}

TEST(InputManager, OneKeyMayHoldSeveralActionsAndEitherSlotHoldsOne) {
  test::TestWorld world;
  InputManager& input = *InputManager::Instance();
  // Space is the default key of both actions, and neither takes it from the other.
  world.Key(KeyCode::Space, true);
  world.Step();
  EXPECT_TRUE(input.GetActionKey(InputAction::LookBehind));
  EXPECT_TRUE(input.GetActionKey(InputAction::Jump));
  world.Key(KeyCode::Space, false);

  input.Modify(InputAction::Run, KeyCode::None, KeyCode::Mouse3);
  EXPECT_EQ(Binding(InputAction::Run), InputBinding(KeyCode::LeftShift, KeyCode::Mouse3));
  // Each key is tried alone, with the other up, so that neither slot can cover for the other.
  for (KeyCode key : {KeyCode::LeftShift, KeyCode::Mouse3}) {
    SCOPED_TRACE(KeyCodeName(key));
    world.Key(key, true);
    world.Step();
    EXPECT_TRUE(input.GetActionKey(InputAction::Run));
    world.Key(key, false);
    world.Step();
    EXPECT_FALSE(input.GetActionKey(InputAction::Run));
  }

  input.ClearPrimaryKey(InputAction::Interact);  // already empty: the mouse still triggers it
  world.Key(KeyCode::Mouse0, true);
  world.Step();
  EXPECT_TRUE(input.GetActionKey(InputAction::Interact));
  input.ClearSecondaryKey(InputAction::Interact);
  // The mouse button is still down here; without its binding the action ends at the next update.
  world.Step();
  EXPECT_FALSE(input.GetActionKey(InputAction::Interact));
}

TEST(InputManager, ASimulatedKeyCountsForTheNextUpdateOnly) {
  test::TestWorld world;
  InputManager& input = *InputManager::Instance();
  world.Step();
  // Acts like a key held for exactly one update: the next Step() reports the press, and the one
  // after it the release, with no real key involved.
  input.SimulateKey(KeyCode::Space);
  world.Step();
  EXPECT_TRUE(input.GetActionKeyDown(InputAction::LookBehind));
  EXPECT_TRUE(input.GetActionKey(InputAction::Jump));
  world.Step();
  EXPECT_FALSE(input.GetActionKey(InputAction::LookBehind));
  EXPECT_TRUE(input.GetActionKeyUp(InputAction::Jump));
}

TEST(InputManager, KeysAndActionsShowAsText) {
  test::TestWorld world;  // the mouse buttons' names come from the text table
  // None gives an empty text, the mouse buttons with names get words, digits drop their prefix,
  // and a code without a name is shown as its number.
  const std::vector<std::pair<KeyCode, std::string>> keys = {
      {KeyCode::None, ""},
      {KeyCode::Escape, "ESC"},
      {KeyCode::Alpha0, "0"},
      {KeyCode::Alpha7, "7"},
      {KeyCode::Mouse0, "Left Mouse Button"},
      {KeyCode::Mouse1, "Right Mouse Button"},
      {KeyCode::Mouse2, "Middle Mouse Button"},
      {KeyCode::Mouse3, "Mouse3"},
      {KeyCode::LeftShift, "LeftShift"},
      {KeyCode::W, "W"},
      {KeyCode::JoystickButton0, "JoystickButton0"},
      {static_cast<KeyCode>(1000), "1000"},
  };
  for (const auto& [key, text] : keys) EXPECT_EQ(InputManager::KeyCodeToDisplayString(key), text);

  InputManager& input = *InputManager::Instance();
  EXPECT_EQ(input.ConvertInputActionToString(InputAction::Interact), "Left Mouse Button");
  EXPECT_EQ(input.ConvertInputActionToString(InputAction::PauseOrCancel), "ESC");
  input.ClearPrimaryKey(InputAction::Jump);
  // With no key left in either slot, the action's own name is shown instead.
  EXPECT_EQ(input.ConvertInputActionToString(InputAction::Jump), "Jump");
}

TEST(InputManager, ALaterSceneKeepsTheFirstManagerAndItsBindings) {
  const std::string scene = R"({"objects": [{"id": "Input", "components": [{"type": "InputManager"}]}]})";
  test::TestWorld world;
  world.LoadJson(scene, "First");
  InputManager* first = InputManager::Instance();
  ASSERT_EQ(first->gameObject().name, "Input");
  // Changed but not saved, so the second scene can show J only if this very manager lives on.
  first->Modify(InputAction::Jump, KeyCode::J, KeyCode::None);

  world.LoadJson(scene, "Second");
  world.Step();
  // Counted after a frame has run, when the manager that the second scene brought with it must be
  // gone.
  ASSERT_EQ(FindObjectsOfType<InputManager>().size(), 1u);
  EXPECT_EQ(InputManager::Instance(), first);
  EXPECT_EQ(Binding(InputAction::Jump).primaryKey, KeyCode::J);
  world.Key(KeyCode::J, true);
  world.Step();
  EXPECT_TRUE(first->GetActionKey(InputAction::Jump));
}

// A touch target over the whole screen.
struct WholeScreen : TouchTarget {
  // Kind and name are set per case; the hit test ignores the position, so a finger lands on the
  // target wherever it is put.
  TouchKind kind;
  std::string name;
  WholeScreen(TouchKind k, std::string n) : kind(k), name(std::move(n)) {}
  TouchKind touchKind() const override { return kind; }
  const std::string& touchName() const override { return name; }
  bool TouchHits(Vector2) const override { return true; }
  float touchRadius() const override { return 100; }
};

TEST(InputManager, TheTouchStickHoldsTheMovementActionsItLeansToAndButtonsHoldTheirActions) {
  const std::set<InputAction> none;
  // A push counts by its direction and its length. At (20, 100) the sideways part is too small to
  // add a second action, while (70, 70) and (-60, -80) lean far enough both ways to hold two. A
  // push of 40 along one axis, less than half the radius, holds none.
  const struct {
    const char* name;
    TouchKind kind;
    // Name of the action a button stands for; the stick has no use for it.
    std::string button;
    Vector2 push;  // from where the finger landed, pixels; the ring's radius is 100
    std::set<InputAction> held;
  } cases[] = {
      {"ahead", TouchKind::Stick, "", {0, 100}, {InputAction::MoveForward}},
      {"a little to the right of ahead is still ahead", TouchKind::Stick, "", {20, 100}, {InputAction::MoveForward}},
      {"half way between ahead and right is both", TouchKind::Stick, "", {70, 70}, {InputAction::MoveForward, InputAction::MoveRight}},
      {"back and left", TouchKind::Stick, "", {-60, -80}, {InputAction::MoveBackward, InputAction::MoveLeft}},
      {"a short push walks no action", TouchKind::Stick, "", {0, 40}, none},
      {"a button holds the action of its name", TouchKind::Button, "LookBehind", {0, 0}, {InputAction::LookBehind}},
      {"and a slot's", TouchKind::Button, "Slot2", {0, 0}, {InputAction::Slot2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    WholeScreen target(c.kind, c.button);
    Engine::Current().Get<InputSystem>().touch().Add(target);
    Input::SetLockState(CursorLockMode::Locked);
    world.Touch(1, TouchPhase::Down, 500, 300);
    // The stick measures from where the finger came down, so the push is added to that same point.
    world.Touch(1, TouchPhase::Move, 500 + c.push.x, 300 + c.push.y);
    world.Step();
    std::set<InputAction> held;
    // Goes through every action, so one that is held without being expected fails the case as
    // well.
    for (int a = 0; a < kInputActionCount; ++a)
      if (InputManager::Instance()->GetActionKey(static_cast<InputAction>(a))) held.insert(static_cast<InputAction>(a));
    EXPECT_EQ(held, c.held);
    // The target is declared after the world and so is destroyed before it; it is taken off the
    // list while it still exists.
    Engine::Current().Get<InputSystem>().touch().Remove(target);
  }
}

}  // namespace
}  // namespace zudav
