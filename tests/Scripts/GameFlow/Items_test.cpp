// Taking pickups and the items that act over time, played with the mouse and the keys in the
// cut-down school (the player at the origin, the camera's centre looking north along +z).
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/ItemImageScript.h"
#include "Scripts/GameFlow/QuarterSpawnScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/World/AlarmClockScript.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::SchoolFixture;

// One object to lay out and, in `taken`, what the click should do to it. That last field is an
// expectation and stays out of the scene data.
struct Pickup {
  const char* name;  // as the game knows it
  float z;           // straight ahead …
  float x = 0;       // … or off to the side
  bool taken = false;
};

// Builds the extra scene objects as JSON for the fixture. Each gets a trigger box 2 units wide at
// height 5, and "gc" and "player" refer to objects of the fixture's school by id.
std::string PickupsJson(const std::vector<Pickup>& pickups) {
  Json objects = Json::array();
  // The running count makes ids unique even for equal names: a key and a soda become Pickup_Key0
  // and Pickup_BSODA1.
  for (const Pickup& p : pickups)
    objects.push_back({{"id", std::string(p.name) + std::to_string(objects.size())},
                       {"name", p.name},
                       {"position", {p.x, 5, p.z}},
                       {"components",
                        {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, 2}}},
                         {{"type", "PickupScript"}, {"gc", "gc"}, {"player", "player"}}}}});
  return objects.dump();
}

TEST(Pickups, OneClickTakesThePickupAimedAtOnce) {
  // `items` is the whole bag expected after the click, so an item landing in a wrong slot fails as
  // well.
  struct Case {
    const char* name;
    std::vector<Pickup> pickups;
    bool paused;
    std::array<int, 5> items;
  };
  // In the first case the key's box begins at z 5 and the soda's at 8, so the key is hit and its 3
  // fills slot 0. The pickup at 15 stays although its box begins at 14: the distance to its
  // position decides, not the distance to its surface. The poster carries the same script as the
  // others, and its name alone makes it no item.
  const std::vector<Case> cases = {
      {"the nearer of two in line", {{"Pickup_Key", 6, 0, true}, {"Pickup_BSODA", 9}}, false, {3, 0, 0, 0, 0}},
      {"just within reach", {{"Pickup_Lokum", 14.9f, 0, true}}, false, {12, 0, 0, 0, 0}},
      {"at 15 units", {{"Pickup_Lokum", 15}}, false, {0, 0, 0, 0, 0}},
      // The pickup beside the player is near, the one hit is not: its distance is what counts.
      {"far, with another beside the player", {{"Pickup_Tape", 20}, {"Pickup_Quarter", 0, 3}}, false, {0, 0, 0, 0, 0}},
      {"while paused", {{"Pickup_Key", 6}}, true, {0, 0, 0, 0, 0}},
      {"something else aimed at", {{"Poster", 6}}, false, {0, 0, 0, 0, 0}},
  };
  // A new school for each case, so no item or pause carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolFixture s("story", PickupsJson(c.pickups));
    s.world.Step();
    // The pause has to be in place before the click.
    if (c.paused) s.Press(KeyCode::Escape);
    s.Press(KeyCode::Mouse0);
    EXPECT_EQ(s.gc().item, c.items);
    // A taken pickup goes inactive; the others must still be active.
    for (const Pickup& p : c.pickups) EXPECT_EQ(s.Active(p.name), !p.taken) << p.name;
  }
}

TEST(Items, TheEnergyBarFillsStaminaToTheTopAfterTheNextStaminaStep) {
  SchoolFixture s("story");
  // The stamina step belongs to this component, so it has to run here.
  s.Get<PlayerScript>("Player").enabled = true;
  s.world.Step();
  GameControllerScript& gc = s.gc();
  gc.player->stamina = 5;
  gc.CollectItem(1);
  // The key is set by hand, so that the state between the two frames can be checked.
  s.world.Key(KeyCode::Mouse1, true);
  s.world.Step();
  // The bar is gone in the very frame of the click, while the stamina is judged one frame later,
  // once the player's own step has run.
  EXPECT_EQ(gc.item[0], 0);
  s.world.Step();
  EXPECT_EQ(gc.player->stamina, 100);
}

TEST(Items, TheScissorsCutTheRopeWithoutAimingAndOtherwiseKeepUnlessAimedAtFirstPrize) {
  // A wall 30 units ahead gives the aim something to hit that is not First Prize.
  SchoolFixture s("story", R"([{"id": "wall", "position": [0, 5, 30], "components": [{"type": "BoxCollider", "size": [20, 20, 1]}]}])");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  gc.CollectItem(9);
  s.Press(KeyCode::Mouse1);
  EXPECT_EQ(gc.item[0], 9) << "the wall is not First Prize";

  // Set directly, so no rope game has to be started. The aim still rests on the wall, which shows
  // that it plays no part here.
  gc.player->jumpRope = true;
  s.Press(KeyCode::Mouse1);
  EXPECT_FALSE(gc.player->jumpRope);
  EXPECT_EQ(gc.item[0], 0);
}

// A jump is recognised by its sound, so the count covers all teleporters used in this world.
size_t Jumps(const SchoolFixture& s) { return s.Played("Teleport.wav").size(); }

TEST(Items, TheTeleporterJumpsTwelveToFifteenTimesWithGrowingGapsTouchingNothing) {
  // Several seeds, because the number of jumps is random.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    SchoolFixture s("story");
    s.world.Seed(seed);
    s.world.Step();
    GameControllerScript& gc = s.gc();
    auto& controller = s.Get<CharacterController>("Player");
    // Any value other than 4 would do: it shows that the teleporter sets the height itself.
    gc.player->height = 9;
    gc.CollectItem(11);
    s.world.Key(KeyCode::Mouse1, true);
    s.world.Step();
    // Released without a further step, so frame 1 of the loop is the first one after the use.
    s.world.Key(KeyCode::Mouse1, false);
    std::vector<int> jumps;  // the frames after the use at which the player jumped
    // The controller is off for as long as the jumps last. The limit of 1200 frames, 20 s, ends
    // the loop if it does not come back on.
    for (int frame = 1; !controller.enabled && frame < 60 * 20; ++frame) {
      EXPECT_EQ(gc.player->height, 4);
      const size_t before = Jumps(s);
      s.world.Step();
      if (Jumps(s) > before) jumps.push_back(frame);
    }
    // Tells a proper end from one forced by the frame limit.
    EXPECT_TRUE(controller.enabled);
    // These stop the test at a wrong count, before the gaps are measured.
    ASSERT_GE(jumps.size(), 12u);
    ASSERT_LE(jumps.size(), 15u);
    // Each gap 1.1 times the one before, from 0.2 s (whole frames of 1/60 s, so within a frame).
    double gap = 0.2;
    for (size_t i = 1; i < jumps.size(); ++i) {
      // Multiplied before the comparison, so the first measured gap is 0.22 s, or 13.2 frames.
      // With 1.5 frames of tolerance, 12, 13 or 14 frames pass.
      gap *= 1.1;
      EXPECT_NEAR((jumps[i] - jumps[i - 1]) / 60.0, gap, 1.5 / 60) << i;
    }
    EXPECT_EQ(gc.player->transform().position().z, 200) << "on a wander location";
    EXPECT_EQ(gc.player->transform().position().y, 4);
  }
}

TEST(Items, TwoTeleportersRunSideBySideAndTheFirstToEndGivesTheBodyBack) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  auto& controller = s.Get<CharacterController>("Player");
  // The two fill slots 0 and 1. Slot 0 is already selected; the second use needs Alpha2 first.
  gc.CollectItem(11);
  gc.CollectItem(11);
  s.Press(KeyCode::Mouse1);
  s.Press(KeyCode::Alpha2);
  s.Press(KeyCode::Mouse1);
  while (!controller.enabled) s.world.Step();
  // Taken as soon as the controller is back on, which the first teleporter to end brings about
  // while the other is still running.
  const size_t atFirstEnd = Jumps(s);
  // More than the second one can still need, so its jumps are complete for the count below.
  s.world.StepSeconds(10);
  EXPECT_GT(Jumps(s), atFirstEnd) << "the second goes on jumping";
  // Two runs of at least twelve jumps each.
  EXPECT_GE(Jumps(s), 24u);
}

TEST(Items, TheBootsSlideOutOfViewAndBackOverFifteenSeconds) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  SceneObject& boots = s.Find("boots");
  gc.CollectItem(10);
  s.world.Key(KeyCode::Mouse1, true);
  s.world.Step();
  // No step here, so the moments below count from the frame of the use.
  s.world.Key(KeyCode::Mouse1, false);
  EXPECT_TRUE(gc.player->bootsActive);
  // Equal bounds ask for an exact height, while -10 to 10 allows for the image's movement about
  // the middle.
  struct Moment {
    float at;  // seconds after the use
    bool shown;
    float low, high;  // where the image stands
  };
  // The image drops to -375 and is hidden there while the boots work, comes back to the middle
  // near the end, and then leaves upwards to 375.
  const std::vector<Moment> moments = {
      {1, true, -10, 10}, {2.5f, false, -375, -375}, {14.5f, false, -375, -375}, {16, true, -10, 10}, {18, false, 375, 375}};
  float now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // Steps only the difference, since the moments are counted from the use: 1 s, then 1.5, 12,
    // 1.5 and 2.
    s.world.StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(boots.activeSelf(), m.shown);
    EXPECT_GE(boots.transform().localPosition().y, m.low);
    EXPECT_LE(boots.transform().localPosition().y, m.high);
  }
}

TEST(Items, TheSweetDoublesTheSpeedsForTenSecondsAndOverlappingUsesMultiply) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  PlayerScript& player = *gc.player;
  // Two sweets, in slots 0 and 1, for two overlapping effects.
  gc.CollectItem(12);
  gc.CollectItem(12);
  s.Press(KeyCode::Mouse1);
  EXPECT_EQ(player.walkSpeed, 20);
  EXPECT_EQ(player.runSpeed, 32);
  s.world.StepSeconds(5);
  s.Press(KeyCode::Alpha2);
  s.Press(KeyCode::Mouse1);
  // The walking speed goes from 10 to 20 with the first sweet and to 40 with the second, 5 s
  // later.
  EXPECT_EQ(player.walkSpeed, 40);
  s.world.StepSeconds(5);
  // The first sweet has run out and takes back just its own doubling. Had it restored the speed it
  // found, this would read 10 while the second was still working.
  EXPECT_EQ(player.walkSpeed, 20);
  s.world.StepSeconds(5);
  EXPECT_EQ(player.walkSpeed, 10);
  EXPECT_EQ(player.runSpeed, 16);
}

TEST(Items, ThePlacedAlarmClockListensForTheTeacher) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  gc.CollectItem(7);
  s.Press(KeyCode::Mouse1);
  AlarmClockScript* clock = FindObjectOfType<AlarmClockScript>();
  // Stops here if no clock was placed, as the lines below would follow a null pointer.
  ASSERT_NE(clock, nullptr);
  // The new clock gets its teacher from the controller.
  EXPECT_EQ(clock->velko, gc.velkoScrpt);
  // The player's own position, so the clock is put down on the spot.
  EXPECT_EQ(clock->transform().position(), Vector3(0, 4, 0));
  EXPECT_EQ(gc.item[0], 0);
}

TEST(Items, AUseWithoutWhatItNeedsIsLoggedAndKeepsTheItem) {
  struct Case {
    const char* name;
    int item;
    // Any name without a branch of its own below is taken as a scene object to switch off.
    const char* missing;  // the game controller's field left empty, or the camera
  };
  const std::vector<Case> cases = {
      {"soda without its template", 4, "bsodaSpray"},
      {"clock without its template", 7, "alarmClock"},
      {"soda without the camera object", 4, "cameraTransform"},
      {"keys without a main camera", 3, "Main Camera"},
      {"teleporter without the wander target", 11, "AILocationSelector"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolFixture s("story");
    // The school starts complete and loses the part afterwards, so the one message counted below
    // comes from the use and not from the start.
    s.world.Step();
    GameControllerScript& gc = s.gc();
    const std::string missing = c.missing;
    if (missing == "bsodaSpray") gc.bsodaSpray = nullptr;
    else if (missing == "alarmClock") gc.alarmClock = nullptr;
    else if (missing == "cameraTransform") gc.cameraTransform = nullptr;
    else if (missing == "AILocationSelector") gc.AILocationSelector = nullptr;
    else s.world.Object(missing).SetActive(false);
    gc.CollectItem(c.item);
    s.Press(KeyCode::Mouse1);
    // The item must not be spent when its effect could not happen.
    EXPECT_EQ(gc.item[0], c.item);
    // Errors and warnings are added up, so either kind will do, but exactly one message is
    // allowed.
    EXPECT_EQ(s.world.CountLog(LogType::Error) + s.world.CountLog(LogType::Warning), 1);
  }
}

TEST(Items, TheTouchItemImageRepeatsTheSelectedSlotOrShowsNothing) {
  SchoolFixture s("story", R"([{"id": "button", "components": [{"type": "RectTransform"}, {"type": "RawImage"},
      {"type": "ItemImageScript", "sprite": "button", "gs": "gc", "noItemSprite": "Sprites/UI/NoItem.png",
       "blankSprite": "Textures/Items/Item00_Nothing.png"}]}])");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  auto& image = s.Get<ItemImageScript>("button");
  auto& shown = s.Get<RawImage>("button");
  // Item 6 lands in the selected slot, so its number is also the index of the texture expected.
  gc.CollectItem(6);
  s.world.Step();
  EXPECT_EQ(shown.texture, gc.itemTextures[6]);
  // Empties the selected slot, which brings up the no-item picture.
  gc.ResetItem();
  s.world.Step();
  EXPECT_EQ(shown.texture, image.noItemSprite);
  // Without a controller there is no slot to ask, and the no-item picture must stay.
  image.gs = nullptr;
  s.world.Step();
  EXPECT_EQ(shown.texture, image.noItemSprite);
}

TEST(Items, ThePrizeQuarterLiesAboveAQuarterLocation) {
  // Inactive at first, so the script does not run until the object is switched on below.
  SchoolFixture s("story", R"([{"id": "prize", "active": false, "components": [
      {"type": "QuarterSpawnScript", "wanderer": "wanderer", "location": "wanderer"}]}])");
  s.world.Step();
  SceneObject& prize = s.Find("prize");
  prize.SetActive(true);
  // Gives the script time to start and move the object.
  s.world.Step(2);
  const Vector3 at = prize.transform().position();
  EXPECT_EQ(at.y, 4);
  EXPECT_EQ(at.z, 200);
  // The spot is random, so a range is checked: x from 10 to 150 on the line z 200, with the first
  // location lying below 10.
  EXPECT_GE(at.x, 10) << "never the first location";
  EXPECT_LE(at.x, 150);
}

}  // namespace
}  // namespace zudav
