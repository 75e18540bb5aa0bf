#include <gtest/gtest.h>

#include "Platform/Core/Application.h"
#include "Platform/Input/Input.h"
#include "Scripts/Debug/DebugModeButton.h"
#include "Scripts/Debug/DebugModeEnabler.h"
#include "Platform/Serialization/SceneFile.h"
#include "Platform/UI/Text.h"
#include "Scripts/Player/PlayerScript.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

// The debug tools beside the cut-down school: the hider, the panel owner with its switch applier,
// and two buttons on the panel.
constexpr const char* kDebugTools = R"([{"id": "debug", "components": [
    {"type": "DebugEditorEnabler", "DebugMenu": "debugMenu"}],
  "children": [{"id": "debugMenu", "components": [
      {"type": "DebugModeEnabler", "menuPanel": "panel", "gc": "gc"},
      {"type": "InfBsode", "DB": "debugMenu"}],
    "children": [{"id": "panel", "children": [
      {"id": "button1", "components": [{"type": "DebugModeButton", "DB": "debugMenu"}]},
      {"id": "button2", "components": [{"type": "DebugModeButton", "DB": "debugMenu"}]}]}]}]}])";

// The base class loads the scene and the flag is set after that, but still before the first step,
// where it is read. Setting it after construction would come too late for the menu.
struct DebugSchool : test::SchoolFixture {
  explicit DebugSchool(const std::string& mode = "story", bool debugMode = true) : SchoolFixture(mode, kDebugTools) {
    Application::debugMode = debugMode;  // read when the scene starts, in its first frame
    world.Step();
  }
  DebugModeEnabler& owner() { return Get<DebugModeEnabler>("debugMenu"); }
  // The panel is closed, so its buttons are found through it.
  DebugModeButton& button(int n) {
    // Buttons are numbered from 1, the panel's children from 0.
    return *owner().menuPanel->transform().children().at(n - 1)->gameObject().GetComponent<DebugModeButton>();
  }
  // Item number 4 is the soda.
  int Sodas() { return static_cast<int>(std::count(gc().item.begin(), gc().item.end(), 4)); }
};

TEST(DebugMode, TheDebugMenuIsThereOnlyWhenTheGameWasStartedForDebugging) {
  DebugSchool player("story", false);
  EXPECT_FALSE(player.Active("debugMenu"));
  player.Press(KeyCode::Tab);
  EXPECT_FALSE(player.Active("panel"));

  DebugSchool tester;
  EXPECT_TRUE(tester.Active("debugMenu"));
  EXPECT_FALSE(tester.Active("panel")) << "the panel starts closed";
}

TEST(DebugMode, TabOpensThePanelWithTheCursorFreeAndClosesItWithTheCursorLocked) {
  DebugSchool s;
  ASSERT_EQ(Input::lockState(), CursorLockMode::Locked);
  s.Press(KeyCode::Tab);
  EXPECT_TRUE(s.Active("panel"));
  EXPECT_EQ(Input::lockState(), CursorLockMode::None);
  EXPECT_TRUE(Input::cursorVisible());
  // The panel frees the cursor through Input alone, so the game controller still believes the
  // mouse is locked while the panel is open.
  EXPECT_TRUE(s.gc().mouseLocked) << "the controller's own record is left alone";
  s.Press(KeyCode::Tab);
  EXPECT_FALSE(s.Active("panel"));
  EXPECT_EQ(Input::lockState(), CursorLockMode::Locked);
  EXPECT_FALSE(Input::cursorVisible());
}

TEST(DebugMode, EndlessSodasFillTheInventoryAFrameASlotThenRefillTheSelectedOne) {
  DebugSchool s;
  s.button(1).CollectBsode();
  EXPECT_EQ(s.gc().item[0], 4) << "one soda from the plain button";
  // Empties the slot again, so the count below starts from zero sodas.
  s.gc().item[0] = 0;
  s.button(1).InfinityBsode();
  for (int frame = 1; frame <= 5; ++frame) {
    s.world.Step();
    // One slot is filled per frame: one soda after the first frame, five after the fifth.
    EXPECT_EQ(s.Sodas(), frame);
  }
  // With the inventory full, the selected slot is the one that gets refilled.
  s.gc().itemSelected = 2;
  s.gc().item[2] = 1;  // used up, or swapped for another item
  s.world.Step();
  EXPECT_EQ(s.gc().item[2], 4);

  s.button(2).InfinityBsode();  // another button on the same switch turns it off
  EXPECT_FALSE(s.owner().infinityBsode);
  // An empty slot that stays empty for three frames shows that the switch is really off, not just
  // its flag.
  s.gc().item[2] = 0;
  s.world.Step(3);
  EXPECT_EQ(s.gc().item[2], 0);
}

TEST(DebugMode, EndlessStaminaHoldsTheStaminaAt100WhateverItsMaximum) {
  DebugSchool s;
  PlayerScript& player = *s.gc().player;
  player.maxStamina = 300;
  player.stamina = 5;
  s.button(1).InfinityStamina();
  // From 5 the stamina is raised to 100, from 250 it is lowered to 100, although the maximum is
  // 300.
  for (float stamina : {5.0f, 250.0f}) {
    player.stamina = stamina;
    s.world.Step();
    EXPECT_EQ(player.stamina, 100);
  }
  s.button(2).InfinityStamina();
  player.stamina = 5;
  s.world.Step();
  EXPECT_EQ(player.stamina, 5);
}

// The shortcut goes the way of the thirtieth notebook: the chase closes the entrances, the finale
// opens them again; in endless mode, which has no finale, they stay closed. A second press changes
// nothing.
TEST(DebugMode, TheFinaleShortcutStartsTheChaseThenTheFinaleInStoryModeOnly) {
  struct Case {
    const char* mode;
    bool chasing;  // before the press
    bool finale;
    float entranceY;
  };
  const Case cases[] = {{"story", false, true, 0}, {"story", true, true, 0}, {"endless", false, false, -10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.chasing ? ", chasing" : ""));
    DebugSchool s(c.mode);
    s.gc().notebooks = 2;
    if (c.chasing) s.gc().ActivateSpoopMode();
    for (int press = 0; press < 2; ++press) s.button(1).StartFinaleBtn();
    EXPECT_TRUE(s.gc().spoopMode);
    EXPECT_EQ(s.gc().finaleMode, c.finale);
    EXPECT_EQ(s.gc().notebooks, 30);
    EXPECT_EQ(s.world.Object("entrance0").transform().position().y, c.entranceY);
  }
  DebugSchool story;
  story.button(1).StartFinaleBtn();
  EXPECT_EQ(story.Get<Text>("count").text, "30/30 ZudavBooks");
}

TEST(DebugMode, RemovingTheTeacherDeactivatesItsObjects) {
  DebugSchool s;
  // Brings the teacher into the scene first, as removing an inactive one would prove nothing.
  s.gc().ActivateSpoopMode();
  ASSERT_TRUE(s.Active("Velko"));
  s.button(1).DeleteZimrotan();
  EXPECT_FALSE(s.Active("Velko"));
}

TEST(DebugMode, AScenesMissingTargetsAreRefusedAndOnesLostLaterAreNamedInTheLog) {
  test::TestWorld w;
  EXPECT_THROW(w.LoadJson(R"({"objects": [{"id": "b", "components": [{"type": "DebugModeButton"}]}]})"), SceneLoadError);

  DebugSchool s;
  s.world.Step(3);
  DebugModeButton& lone = s.button(1);
  DebugModeButton& withOwner = s.button(2);
  // The two buttons now fail at different links: the first has no owner, the second has an owner
  // without a game controller.
  lone.DB = nullptr;
  s.owner().gc = nullptr;  // the owner's game controller gone: the switch applier says so once
  s.world.Step(5);
  // One error after five frames: the switch applier reports the loss once, not every frame.
  EXPECT_EQ(s.world.CountLog(LogType::Error), 1);
  for (DebugModeButton* b : {&lone, &withOwner}) {
    b->CollectBsode();
    b->DeleteZimrotan();
    b->StartFinaleBtn();
  }
  lone.InfinityBsode();
  withOwner.InfinityStamina();  // needs no game controller
  EXPECT_TRUE(s.owner().infinityStamina);
  // Two buttons times three actions make six errors, and the endless soda switch without an owner
  // is the seventh. The stamina switch adds none, as it needs just the owner.
  EXPECT_EQ(s.world.CountLog(LogType::Error), 1 + 7);
  auto logged = [&](const std::string& words) {
    return std::any_of(s.world.log().begin(), s.world.log().end(), [&](const test::LoggedLine& l) {
      return l.message.find(words) != std::string::npos;
    });
  };
  EXPECT_TRUE(logged("DebugModeButton on \"button1\" cannot give a soda: it has no panel owner (DB)"));
  EXPECT_TRUE(logged("DebugModeButton on \"button2\" cannot start the finale: the panel owner has no game controller"));
  EXPECT_TRUE(logged("InfBsode on \"debugMenu\" cannot apply the debug switches"));

  s.owner().menuPanel = nullptr;
  // Passes if the call returns without touching the missing panel.
  s.owner().ToggleMenu();  // no panel: nothing to do
}

}  // namespace
}  // namespace zudav
