/*
 * Runs the controller of a school scene through whole situations, such as pausing, using items,
 * closing a learning game, the finale and the game over, and checks what the player would see,
 * hear or have stored. A fixture builds the scene for a mode, with extra objects given as JSON; a
 * test then sets input or fields and steps the world, because keys and buttons take effect when a
 * frame runs. The table tests build a new fixture for each case, so slots, counts and settings do
 * not leak from one row into the next. Sounds and scene loads are read back from what the fixture
 * recorded.
 */
#include "Scripts/GameFlow/GameControllerScript.h"

#include <gtest/gtest.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/PostProcessLayer.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/Language/TextTable.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/World/DoorScript.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::NotebookRound;
using test::SchoolFixture;

// Both conditions are needed: the game over countdown also holds the time scale at 0, but without
// the pause menu.
bool Paused(SchoolFixture& s) { return Time::timeScale == 0 && s.Active("pauseMenu"); }

TEST(GameController, PauseResumeAndLeaveWithTheKeys) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    bool paused;
    std::vector<std::string> loads;
    bool gameOver = false;
  };
  const std::vector<Case> cases = {
      {"pause", {KeyCode::Escape}, true, {}},
      {"pause and resume", {KeyCode::Escape, KeyCode::Escape}, false, {}},
      {"N resumes", {KeyCode::Escape, KeyCode::N}, false, {}},
      {"Y leaves", {KeyCode::Escape, KeyCode::Y}, false, {"MainMenu"}},
      {"Y and N need a pause", {KeyCode::Y, KeyCode::N}, false, {}},
      {"no pause once the game is lost", {KeyCode::Escape}, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolFixture s("story");
    s.world.Step();
    // Set after the first frame and before the keys, so the Escape press is the first input that
    // meets a lost game.
    s.gc().player->gameOver = c.gameOver;
    auto& music = s.Get<AudioSource>("schoolMusic");
    ASSERT_TRUE(music.isPlaying());
    for (KeyCode key : c.keys) s.Press(key);
    EXPECT_EQ(s.Loads(), c.loads);
    if (!c.loads.empty()) continue;  // the school is gone
    // A lost game stops time for its own countdown, so the music, lock and reticle checks say
    // nothing about pausing there. The menu staying hidden is what shows that Escape was ignored.
    if (!c.gameOver) {
      EXPECT_EQ(Paused(s), c.paused);
      EXPECT_EQ(music.isPlaying(), !c.paused);
      EXPECT_EQ(s.gc().mouseLocked, !c.paused);
      EXPECT_EQ(s.Active("reticle"), !c.paused);
      EXPECT_EQ(Input::lockState() == CursorLockMode::Locked, !c.paused);
    }
    EXPECT_EQ(s.Active("pauseMenu"), c.paused);
  }
}

// A runner script or a button may call on the controller before its first frame.
TEST(GameController, TheChaseCanBeCalledBeforeTheFirstFrame) {
  SchoolFixture s("story");
  // No frame has run yet, so the chase has to start from what the controller holds before its
  // first update, including the sound it plays here.
  s.gc().GetAngry(1);
  EXPECT_TRUE(s.gc().spoopMode);
  EXPECT_FALSE(s.Played("Hang.wav").empty());
  // The first frame now comes after the chase has begun. Nothing is checked after it; the test
  // fails if that late start breaks.
  s.world.Step();
}

TEST(GameController, PausingLeavesThePauseMenusOwnSoundsAlone) {
  SchoolFixture s("story");
  s.world.Step();
  s.Press(KeyCode::Escape);
  auto& menuSound = s.Get<AudioSource>("pauseMenu");
  // Started after the pause has silenced the school music. The next paused frame must not silence
  // it as well, which a controller that paused every source on each frame would do.
  menuSound.PlayOneShot(s.gc().aud_Switch);
  s.world.Step();
  EXPECT_TRUE(menuSound.isPlaying());
}

TEST(GameController, TheUseActionWorksWhilePausedAndFire2DoesNot) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  gc.CollectItem(1);
  // 50 differs from the 200 that item 1 gives, so a use shows in the stamina as well as in the
  // slot.
  gc.player->stamina = 50;
  auto& slot = s.Get<RawImage>("slot0");
  EXPECT_EQ(slot.texture, gc.itemTextures[1]);

  s.Press(KeyCode::Escape);
  ASSERT_TRUE(Paused(s));
  s.world.Button("Fire2", true);
  // The button stays down over two paused frames, so neither the press nor the hold may use the
  // item.
  s.world.Step(2);
  s.world.Button("Fire2", false);
  EXPECT_EQ(gc.item[0], 1);
  EXPECT_EQ(gc.player->stamina, 50);

  // The same item now goes through the use action, which the pause does not block: the slot goes
  // from 1 to 0, stamina from 50 to 200, and the icon back to the empty slot's texture.
  s.Press(KeyCode::Mouse1);
  EXPECT_EQ(gc.item[0], 0);
  EXPECT_EQ(gc.player->stamina, 200);
  EXPECT_EQ(slot.texture, gc.itemTextures[0]);
}

TEST(GameController, Fire2UsesTheSelectedItemWhileTheGameRuns) {
  SchoolFixture s("story");
  s.world.Step();
  s.gc().CollectItem(1);
  s.world.Button("Fire2", true);
  s.world.Step();
  EXPECT_EQ(s.gc().player->stamina, 200);
  EXPECT_EQ(s.gc().item[0], 0);
}

TEST(GameController, AQuittingGameTakesNoMoreInput) {
  SchoolFixture s("story", "[" + test::NotebookJson("nb") + "]");
  s.world.Step();
  Application::Quit();
  // Escape and the click arrive in the same frame after the quit. The time scale staying at 1
  // shows that no pause began, while the notebook count going from 0 to 1 shows that the click
  // still reached the notebook.
  s.world.Key(KeyCode::Escape, true);
  s.world.Button("Fire1", true);
  s.world.Step();
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(s.gc().notebooks, 1) << "the button is not the manager's";
}

TEST(GameController, TheSodaIsSprayedWhereThePlayerStandsFacingTheViewsWay) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  // Only the camera is turned, not the player. The spray's yaw of 90 must therefore come from the
  // camera, while its position comes from the player.
  s.world.Object("Main Camera").transform().SetEulerAngles({0, 90, 0});
  gc.CollectItem(4);
  s.Press(KeyCode::Mouse1);
  SceneObject& spray = s.world.Object("BSODA Spray(Clone)");
  EXPECT_EQ(spray.transform().position().y, 4);
  EXPECT_NEAR(spray.transform().position().z, 0, 1e-4);
  EXPECT_NEAR(spray.transform().eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(gc.item[0], 0);
  EXPECT_EQ(s.Played("Soda.wav").size(), 1u);
  EXPECT_EQ(gc.player->guiltType, "drink");
  s.world.StepSeconds(1);
  // A yaw of 90 points along +X, so one second of flight takes the spray about 40 units that way
  // and leaves no doubt about its direction.
  EXPECT_NEAR(spray.transform().position().x, 40, 2) << "from the player, the camera's way";
}

TEST(GameController, AQuarterBuysFromAMachineWithinReach) {
  struct Case {
    const char* machine;
    // The rows sit on both sides of the reach: at 10 the machine sells, at 10.5 the quarter stays.
    // The box is 1 deep, so its near face is half a unit closer than this value.
    float distance;  // from the player, straight ahead
    int after;       // in the quarter's slot
  };
  const std::vector<Case> cases = {
      {"BSODAMachine", 10, 4},
      {"ZestyMachine", 10, 1},
      {"BSODAMachine", 10.5f, 5},
      {"Wall", 5, 5},
      {nullptr, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.machine ? c.machine : "nothing") + " at " + std::to_string(c.distance));
    // A null name gives an empty list, so the school gets no extra object and the quarter must
    // survive a use with no machine there.
    const std::string machine =
        c.machine ? R"([{"id": "machine", "name": ")" + std::string(c.machine) + R"(", "position": [0, 4, )" +
                        std::to_string(c.distance) + R"(], "components": [{"type": "BoxCollider", "size": [2, 4, 1]}]}])"
                  : "[]";
    SchoolFixture s("story", machine);
    s.world.Step();
    GameControllerScript& gc = s.gc();
    gc.CollectItem(5);
    s.Press(KeyCode::Mouse1);  // the use action and "Fire2" at once: one use, so the soda stays
    // The purchase replaces the quarter in its own slot: 5 becomes 4 at the soda machine and 1 at
    // the Zesty machine. A wall, even at 5 units, leaves the 5.
    EXPECT_EQ(gc.item[0], c.after);
  }
}

// A classroom door 5 units ahead; its barriers stand aside, out of the aiming ray.
constexpr const char* kDoor = R"([
  {"id": "door", "tag": "Door", "position": [0, 4, 5], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [4, 6, 1]},
    {"type": "AudioSource", "playOnAwake": false},
    {"type": "DoorScript", "openingDistance": 15, "player": "player", "trigger": "door",
     "barrier": "barrier", "invisibleBarrier": "barrier", "inside": "face", "outside": "face"}]},
  {"id": "barrier", "position": [0, 40, 5], "components": [{"type": "BoxCollider", "size": [4, 6, 1]}]},
  {"id": "face", "position": [0, 40, 5], "components": [{"type": "MeshRenderer", "mesh": "box"}]}
])";

TEST(GameController, ItemsAtAClassroomDoor) {
  struct Case {
    const char* name;
    int item;
    bool locked;
    bool used;
    bool opened;
    int silentOpens;
  };
  const std::vector<Case> cases = {
      {"keys at a locked door", 3, true, true, true, 0},
      {"keys at an open door", 3, false, false, false, 0},
      {"spray", 8, false, true, false, 4},
      {"door lock at a classroom door", 2, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolFixture s("story", kDoor);
    s.world.Step();
    GameControllerScript& gc = s.gc();
    DoorScript& door = s.Get<DoorScript>("door");
    if (c.locked) door.LockDoor(60);
    gc.CollectItem(c.item);
    s.Press(KeyCode::Mouse1);
    // A refused item must stay in its slot. Keys at a door that is not locked leave 3 there, while
    // keys at a locked one leave 0.
    EXPECT_EQ(gc.item[0], c.used ? 0 : c.item);
    EXPECT_EQ(door.DoorLocked(), c.locked && !c.used);
    // The door's two barrier fields name the same object, so this one collider tells whether the
    // door opened: it is switched off when open. The spray is used up yet leaves it on.
    EXPECT_EQ(s.Get<BoxCollider>("barrier").enabled, !c.opened);
    EXPECT_EQ(door.silentOpens, c.silentOpens);
    EXPECT_EQ(s.Played("Spray.wav").size(), c.item == 8 ? 1u : 0u);
  }
}

TEST(GameController, ScrollingAndSlotKeysMoveTheSelection) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  // Fills slots 0 to 2 and leaves 3 and 4 empty, which is why selecting slot 4 shows "Nothing".
  for (int id : {4, 5, 6}) gc.CollectItem(id);
  auto& frame = s.Get<RectTransform>("frame");
  auto& name = s.Get<Text>("itemText");

  struct Step {
    float scroll;
    std::vector<KeyCode> held;
    // The selection carries over from row to row, so the rows depend on their order: 0, then 4, 0,
    // 1, 2 and 4. With Alpha3 and Alpha5 held together the lower slot wins.
    int selected;
    std::string shown;
  };
  const std::vector<Step> steps = {
      {1, {}, 4, "Nothing"},    // up from the first slot wraps to the last
      {-1, {}, 0, "BSODA"},     // down from the last wraps to the first
      {-1, {}, 1, "Quarter"},
      {0, {KeyCode::Alpha3, KeyCode::Alpha5}, 2, "Velko Anti Hearing and Disorienting Tape"},
      {0, {KeyCode::Alpha5}, 4, "Nothing"},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const Step& step = steps[i];
    s.world.Axis("Mouse ScrollWheel", step.scroll);
    for (KeyCode k : step.held) s.world.Key(k, true);
    s.world.Step();
    // The wheel goes back to zero before the second frame; left at 1 or -1 it would move the
    // selection a second time.
    s.world.Axis("Mouse ScrollWheel", 0);
    s.world.Step();
    for (KeyCode k : step.held) s.world.Key(k, false);
    // This frame sees the keys released. Two rows in succession press Alpha5, and the second needs
    // it to count as a new press.
    s.world.Step();
    EXPECT_EQ(gc.itemSelected, step.selected);
    EXPECT_EQ(frame.anchoredPosition(), Vector2(gc.itemSelectOffset[step.selected], -2));
    EXPECT_EQ(name.text, step.shown);
  }
}

TEST(GameController, ScrollingWaitsWhileTimeStandsStill) {
  SchoolFixture s("story");
  s.world.Step();
  s.Press(KeyCode::Escape);
  s.world.Axis("Mouse ScrollWheel", 1);
  s.world.Key(KeyCode::Alpha4, true);
  // Either input alone would move the selection while time runs, the wheel to slot 4 and the key
  // to slot 3. Staying at 0 over three frames shows that both are ignored.
  s.world.Step(3);
  EXPECT_EQ(s.gc().itemSelected, 0);
}

TEST(GameController, ItemsFillTheFirstEmptySlotOrReplaceTheSelectedOne) {
  struct Case {
    const char* name;
    std::array<int, 5> before;
    int selected;
    int collected;
    std::array<int, 5> after;
  };
  const std::vector<Case> cases = {
      {"first empty slot", {4, 0, 6, 0, 0}, 0, 7, {4, 7, 6, 0, 0}},
      {"all full: the selected one goes", {1, 2, 3, 4, 5}, 3, 12, {1, 2, 3, 12, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolFixture s("story");
    s.world.Step();
    GameControllerScript& gc = s.gc();
    // Collecting fills the first empty slot, so gaps cannot be made directly. For {4, 0, 6, 0, 0}
    // this collects 4, 9, 6, 9, 9, and the loop below then empties slots 1, 3 and 4.
    for (int id : c.before) gc.CollectItem(id == 0 ? 9 : id);  // a stand-in, taken away again
    for (int i = 0; i < 5; ++i)
      if (c.before[i] == 0) gc.LoseItem(i);
    gc.itemSelected = c.selected;
    gc.CollectItem(c.collected);
    EXPECT_EQ(gc.item, c.after);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(s.Get<RawImage>("slot" + std::to_string(i)).texture, gc.itemTextures[c.after[i]]) << i;
    // The text names the selected slot's item, not the one just collected. In the first case 7
    // goes into slot 1 while slot 0 stays selected, so the name of item 4 is shown; in the second,
    // 12 lands in the selected slot and is named.
    EXPECT_EQ(s.Get<Text>("itemText").text, texts::Get(gc.itemNames[c.after[c.selected]]));
  }
}

TEST(GameController, AnItemIdWithoutANameShowsNone) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  // Twelve names cover ids 0 to 11, so id 12 is the first one past the end. The controller has to
  // check the list's size before it looks up the name.
  gc.itemNames.resize(12);  // the default list stops before the sweet
  gc.CollectItem(12);
  EXPECT_EQ(s.Get<Text>("itemText").text, "");
}

TEST(GameController, ClosingALearningGameRestoresPlay) {
  // The defaults describe an ordinary round, and each row names only what differs from it. The
  // quarter is expected for the first notebook, and not once the chase has begun.
  struct Case {
    const char* name;
    std::string mode = "story";
    // The scene name counts as well as the mode: the 55th notebook in endless mode plays
    // AllNotebooks.wav in 55Defter and not in School.
    std::string scene = "School";
    int notebooksBefore = 0;
    bool chaseFirst = false;
    float stamina = 100;
    bool quarter = false;
    bool allNotebooks = false;
    float staminaAfter = 100;
  };
  const std::vector<Case> cases = {
      {.name = "first notebook", .quarter = true},
      {.name = "first notebook in the chase", .chaseFirst = true},
      {.name = "second notebook", .notebooksBefore = 1},
      {.name = "tired", .stamina = 30, .quarter = true},
      {.name = "rested", .stamina = 150, .quarter = true, .staminaAfter = 150},
      {.name = "14th in story mode", .notebooksBefore = 13, .allNotebooks = true},
      {.name = "14th in endless mode", .mode = "endless", .notebooksBefore = 13},
      {.name = "55th in 55Defter", .mode = "endless", .scene = "55Defter", .notebooksBefore = 54, .allNotebooks = true},
      {.name = "55th elsewhere", .mode = "endless", .notebooksBefore = 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotebookRound s(c.mode, c.scene);
    GameControllerScript& gc = s.gc();
    // The count before the round; collecting adds one, so 54 here tests the 55th notebook.
    gc.notebooks = c.notebooksBefore;
    if (c.chaseFirst) gc.GetAngry(1);
    gc.player->stamina = c.stamina;
    // A value other than the expected 55, so the mask checked below must have been written during
    // the round.
    gc.playerCamera->cullingMask = 1;
    s.Collect();
    EXPECT_EQ(gc.playerCamera->cullingMask, 55);
    // Closing the game lifts stamina to at least 100 and never lowers it: 30 becomes 100, while
    // 150 stays 150.
    EXPECT_EQ(gc.player->stamina, c.staminaAfter);
    EXPECT_TRUE(gc.mouseLocked);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(s.Active("quarter"), c.quarter);
    const auto prize = s.Played("Prize.wav");
    // Asserted, not just expected, because the next line reads the first entry and an empty list
    // has none.
    ASSERT_EQ(prize.size(), c.quarter ? 1u : 0u);
    if (c.quarter) EXPECT_EQ(prize[0].object, "Velko Tutor");
    const auto all = s.Played("AllNotebooks.wav");
    ASSERT_EQ(all.size(), c.allNotebooks ? 1u : 0u);
    if (c.allNotebooks) EXPECT_EQ(all[0].volume, 0.8f);
  }
}

TEST(GameController, TheCountShowsInBothModesAndTheFinaleBelongsToStoryMode) {
  // The mode is compared exactly: "Story" with a capital is not story mode, so the count keeps its
  // authored text and no finale starts.
  struct Case {
    const char* mode;
    std::string textAtStart, textAt30;
    bool finale;
  };
  const std::vector<Case> cases = {
      {"story", "0/30 ZudavBooks", "30/30 ZudavBooks", true},
      {"endless", "0 ZudavBooks", "30 ZudavBooks", false},
      {"", "authored", "authored", false},
      {"Story", "authored", "authored", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SchoolFixture s(c.mode);
    s.world.Step();
    GameControllerScript& gc = s.gc();
    auto& count = s.Get<Text>("count");
    EXPECT_EQ(gc.mode, c.mode);
    EXPECT_EQ(count.text, c.textAtStart);
    for (int i = 0; i < 29; ++i) gc.CollectNotebook();
    // Checked at 29 so that the finale is tied to the 30th notebook and cannot begin one early.
    EXPECT_FALSE(gc.finaleMode);
    gc.CollectNotebook();
    EXPECT_EQ(count.text, c.textAt30);
    EXPECT_EQ(gc.finaleMode, c.finale);
    EXPECT_EQ(s.world.Object("entrance0").transform().position().y, c.finale ? 10 : 0);
    EXPECT_EQ(s.Played("NotebookCollect.wav").size(), 30u);
  }
}

TEST(GameController, EndlessModeTellsTheTeacher) {
  SchoolFixture s("endless");
  s.world.Step();
  EXPECT_TRUE(s.gc().velkoScrpt->endless);
}

// The parts a scene may leave out (the count, the high-score line, the teacher's script, the cursor,
// the prize quarter): the school plays on without them, from the start to the game over.
TEST(GameController, PlaysOnWithoutThePartsASceneMayLeaveOut) {
  SchoolFixture s("endless");
  GameControllerScript& gc = s.gc();
  // Cleared before the first frame, so the start-up code meets the empty references too, not only
  // the later calls.
  gc.notebookCount = {};
  gc.highScoreText = {};
  gc.velkoScrpt = {};
  gc.cursorController = {};
  gc.quarter = {};
  s.world.Step();
  // One notebook outside the chase is the state in which closing the game would hand out the prize
  // quarter, which was cleared above. GetAngry has to come after the closing, since in the chase
  // that reward is skipped.
  gc.notebooks = 1;
  gc.ActivateLearningGame();
  gc.DeactivateLearningGame(nullptr);
  gc.GetAngry(1);
  gc.player->gameOver = true;
  // Five frames of a quarter second make 1.25 seconds, more than the one-second countdown. The
  // load must still happen just once.
  s.world.Step(5, 0.25f);
  EXPECT_EQ(s.Loads(), std::vector<std::string>{"GameOver"});
}

TEST(GameController, StartStateOfASchool) {
  SchoolFixture s("story");
  auto& camera = s.Get<Camera>("Main Camera");
  // Checked before the first frame as well, to prove that the layer starts enabled and that
  // running the scene is what turns it off.
  EXPECT_TRUE(s.world.Object("Main Camera").GetComponent<PostProcessLayer>()->enabled);
  s.world.Step();
  EXPECT_FALSE(s.world.Object("Main Camera").GetComponent<PostProcessLayer>()->enabled);
  EXPECT_TRUE(s.Get<AudioSource>("schoolMusic").isPlaying());
  EXPECT_TRUE(s.gc().mouseLocked);
  EXPECT_TRUE(s.Active("reticle"));
  EXPECT_EQ(s.gc().sceneName, "School");
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(camera.farClipPlane, 200);
}

TEST(GameController, TheGameOverCountdownTakesOneRealSecond) {
  struct Case {
    const char* mode;
    int notebooks;
    std::optional<int> storedHigh;
    // Only an endless score above the stored one counts: 12 against 9 shows the line and stores
    // 12, while 12 against 12 hides it. A story game with 12 leaves the stored 9 alone and writes
    // no current score.
    bool highScoreShown;
    std::optional<int> high, current;  // stored at the end
    const char* key = "HighBooks";      // where the scene keeps its high score
    int difficulty = 1;                  // Normal; another level stores under its own key
    const char* storedKey = nullptr;     // where it is stored, when that is not `key`
  };
  const std::vector<Case> cases = {
      {"endless", 12, 9, true, 12, 12},
      {"endless", 12, 12, false, 12, 12},
      {"endless", 3, std::nullopt, true, 3, 3},
      {"story", 12, 9, false, 9, std::nullopt},
      // A school variant's own score: the other one (stored at 20 under "HighBooks") is not beaten.
      {"endless", 12, std::nullopt, true, 12, 12, "HighBooks55"},
      // Hard's own score: Normal's 20 is neither beaten nor overwritten.
      {"endless", 12, std::nullopt, true, 12, 12, "HighBooks", 2, "HighBooksHard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.notebooks));
    SchoolFixture s(c.mode);
    if (c.storedHigh) Prefs::SetInt("HighBooks", *c.storedHigh);
    const std::string stored = c.storedKey ? c.storedKey : c.key;
    // 20 is higher than the 12 scored in these rows. Comparing with the wrong key would hide the
    // high-score line, and storing under it would overwrite the 20.
    if (stored != "HighBooks") Prefs::SetInt("HighBooks", 20);
    Prefs::SetInt("Difficulty", c.difficulty);
    s.world.Step();
    GameControllerScript& gc = s.gc();
    // Changed after the first frame and still expected to take effect, so the key must be read
    // when the game ends, not remembered from the start.
    gc.highScoreKey = c.key;
    auto& camera = s.Get<Camera>("Main Camera");
    gc.notebooks = c.notebooks;
    gc.player->gameOver = true;
    // Four frames of a quarter second each; game time stands still all along.
    const float farPlanes[] = {150, 100, 50};
    // The far plane starts at 200 and shrinks by 50 per quarter second: 150, 100, 50. The fourth
    // frame ends the countdown and loads the scene. Because the time scale is 0, the countdown has
    // to run on unscaled time.
    for (float expected : farPlanes) {
      s.world.Step(1, 0.25f);
      EXPECT_EQ(Time::timeScale, 0);
      EXPECT_FLOAT_EQ(camera.farClipPlane, expected);
      EXPECT_EQ(s.Active("highScore"), c.highScoreShown);
      EXPECT_TRUE(s.Loads().empty());
    }
    s.world.Step(1, 0.25f);
    EXPECT_EQ(s.Loads(), std::vector<std::string>{"GameOver"});
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(s.Played("Buzz.wav").size(), 1u) << "one buzz, however many frames the countdown takes";
    // A missing key and a stored 0 would both read as 0, so the key's presence is checked first
    // and absence becomes nullopt.
    EXPECT_EQ(Prefs::HasKey(stored) ? std::optional<int>(Prefs::GetInt(stored)) : std::nullopt, c.high);
    if (stored != "HighBooks") EXPECT_EQ(Prefs::GetInt("HighBooks"), 20);
    EXPECT_EQ(Prefs::HasKey("CurrentBooks") ? std::optional<int>(Prefs::GetInt("CurrentBooks")) : std::nullopt,
              c.current);
  }
}

TEST(GameController, TheStaminaWarningShowsWhileStaminaIsBelowZero) {
  SchoolFixture s("story");
  s.world.Step();
  PlayerScript& player = *s.gc().player;
  // Zero appears twice with different results: after -1 the warning stays, after 5 it stays
  // hidden. It comes on below zero and goes off above it, and at exactly zero it keeps its last
  // state, so the order of the steps matters.
  const std::vector<std::pair<float, bool>> steps = {{-1, true}, {0, true}, {5, false}, {0, false}};
  for (auto [stamina, shown] : steps) {
    player.stamina = stamina;
    s.world.Step();
    EXPECT_EQ(s.Active("warning"), shown) << stamina;
  }
}

TEST(GameController, TheFinaleLoopPlaysOnceAllThreeExitsAreReached) {
  SchoolFixture s("story");
  s.world.Step();
  GameControllerScript& gc = s.gc();
  // Leaves one notebook to go, so the finale starts through the normal collecting path.
  gc.notebooks = 29;
  gc.CollectNotebook();
  ASSERT_TRUE(gc.finaleMode);
  auto& device = s.Get<AudioSource>("Game Controller");
  for (int exit = 1; exit <= 3; ++exit) {
    gc.ExitReached();
    // The frame gives the controller a chance to start the loop too early. Even after the third
    // exit it must wait for the switch sound on the same device to end.
    s.world.Step();
    EXPECT_EQ(s.Played("MachineLoop.wav").size(), 0u) << "the switch sound is still playing";
  }
  EXPECT_EQ(RenderSettings::Current().ambientLight, Color(1, 0, 0, 1));
  ASSERT_EQ(s.Played("Switch.wav").size(), 3u);
  EXPECT_EQ(s.Played("Switch.wav")[0].volume, 0.8f);
  // Enough frames for the switch sound to finish. The loop then starts on the idle device and, as
  // it keeps playing, is not started again in the remaining frames.
  s.world.Step(120);
  ASSERT_EQ(s.Played("MachineLoop.wav").size(), 1u);
  EXPECT_TRUE(device.loop);
  // With the device silenced by hand, the next frame starts the loop again, so the controller
  // watches for an idle device and does not rely on having started it once.
  device.Stop();
  s.world.Step();
  EXPECT_EQ(s.Played("MachineLoop.wav").size(), 2u);
}

}  // namespace
}  // namespace zudav
