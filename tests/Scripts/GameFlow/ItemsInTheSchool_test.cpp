// Every item of the school taken and used where it acts, aiming with the mouse and clicking; the
// player is put in front of each pickup and machine instead of walking there. Also what the HUD
// tells the player on the way: the aiming mark, the locked door's rattle, the stamina warning and
// the first game's objective lines and key hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Characters/FirstPrizeScript.h"
#include "Scripts/Effects/CaptionScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/GameFlow/KeyHints.h"
#include "Scripts/GameFlow/ObjectiveLines.h"
#include "Scripts/GameFlow/ReticleScript.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/Player/StaminaBarWarning.h"
#include "Scripts/World/DoorScript.h"
#include "Scripts/World/SwingingDoorScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Shared by the saved setting and StandAt, which divides by it. A 90 degree turn needs an axis
// value of 90 / 200 = 0.45, so the two uses must keep the same number.
constexpr float kSensitivity = 200;

// Each test gets a fresh world with the full School scene in story mode. The helpers build on each
// other: StandBefore works out a spot and a yaw for StandAt, Take and Use go through Click, and
// the tests read the result from the controller's slots and the sound log.
struct SchoolItems : ::testing::Test {
  test::TestWorld world{7};

  void SetUp() override {
    // The settings are written before the scene loads, so its objects find them when they start.
    world.prefs().SetFloat("MouseSensitivity", kSensitivity);
    world.prefs().SetString("CurrentMode", "story");
    world.engine().LoadSceneNow("School");
    world.Step();
  }
  // Looked up on each call, so no reference is kept here that a scene load would leave dangling.
  GameControllerScript& Gc() { return *world.Object("Game Controller").GetComponent<GameControllerScript>(); }
  PlayerScript& Player() { return *Gc().player; }
  // The first active object of that name (with that parent), or an inactive one when asked.
  SceneObject& Named(const std::string& name, const std::string& parent = "", bool active = true) {
    // Several objects share a name, and the first match in scene order wins. With `active` false
    // both active and inactive objects match; with a parent given, a root object cannot.
    for (auto& o : world.scene().objects()) {
      const Transform* up = o->transform().parent();
      if (o->name == name && (!active || o->activeInHierarchy()) &&
          (parent.empty() || (up && up->gameObject().name == parent)))
        return *o;
    }
    // Ends the test with a readable message, as a reference return has no null to give back.
    throw std::runtime_error("no object named " + name);
  }
  // Stands at `at` and turns with the mouse to look along the yaw `face`.
  void StandAt(Vector3 at, float face) {
    // Only x and z of `at` count; the height is set to 4 whatever the target's own height is.
    Player().transform().SetPosition(Vector3(at.x, 4, at.z));
    // The remainder picks the shorter way round: from yaw 350 to 10 the difference of -340 becomes
    // 20, an axis value of 0.1 for one frame.
    world.Axis("Mouse X", std::remainder(face - Player().transform().eulerAngles().y, 360.0f) / kSensitivity);
    world.Step();
    // Without this reset the player would go on turning in the frames that follow.
    world.Axis("Mouse X", 0);
    world.Step(2);
  }
  // `distance` behind an object (in front of it when negative), looking at it.
  void StandBefore(const SceneObject& o, float distance) {
    // A negative distance flips the side. With forward (0, 0, 1), 7 stands 7 south of the object
    // looking along yaw 0, while -6 stands 6 north of it looking along yaw 180.
    const Vector3 at = o.transform().position() - o.transform().forward() * distance;
    const Vector3 look = o.transform().position() - at;
    // The arguments are x, then z, because yaw 0 looks along +z and 90 along +x. The height
    // difference plays no part.
    StandAt(at, glm::degrees(std::atan2(look.x, look.z)));
  }
  // Down for one frame and up for the next, so a second click of the same key counts as a new
  // press.
  void Click(KeyCode key) {
    world.Key(key, true);
    world.Step();
    world.Key(key, false);
    world.Step();
  }
  // Takes a pickup from 4 units south of it; returns the slot it went into.
  int Take(SceneObject& pickup) {
    // Yaw 0 looks north, straight at a pickup that lies 4 units ahead.
    StandAt(pickup.transform().position() - Vector3(0, 0, 4), 0);
    // A copy, since the click changes the controller's own array.
    const std::array<int, 5> before = Gc().item;
    Click(KeyCode::Mouse0);
    // The slot is found by comparing, so callers need not know item numbers. A slot that received
    // the number it already held would not be noticed.
    for (int slot = 0; slot < 5; ++slot)
      if (Gc().item[slot] != before[slot]) return slot;
    // Does not stop the test: the caller carries on with slot 0, and later checks may fail as a
    // result.
    ADD_FAILURE() << pickup.name << " was not taken";
    return 0;
  }
  int Take(const std::string& name) { return Take(Named(name)); }
  void Use(int slot) {
    // Slot 0 is Alpha1 and slot 4 is Alpha5, which relies on consecutive key codes. Selecting
    // comes first because the right click uses the selected slot.
    Click(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot));
    Click(KeyCode::Mouse1);
  }
  size_t Played(const std::string& clip) const {
    size_t n = 0;
    // A match adds 1 and anything else 0. The clip must equal the full path, not just the file
    // name.
    for (const SoundEvent& e : world.sounds()) n += e.clip == clip;
    return n;
  }
};

// One game runs from start to end, so the order matters: slots, speeds and the placed clock carry
// over from step to step, and the last checks look at what the whole run left behind.
TEST_F(SchoolItems, EveryItemIsTakenAndUsedWhereItActs) {
  GameControllerScript& gc = Gc();
  PlayerScript& player = Player();

  // Lowered first so that the refill can be seen.
  player.stamina = 10;
  int slot = Take("Pickup_EnergyFlavoredZestyBar");
  Use(slot);
  EXPECT_EQ(player.stamina, player.maxStamina);

  slot = Take("Pickup_YellowDoorLock");
  SceneObject& swinging = Named("SwingingDoor");
  StandBefore(swinging, 7);
  Use(slot);
  EXPECT_EQ(gc.item[slot], 0) << "the door lock was used on a swinging door";
  EXPECT_TRUE(swinging.GetComponent<SwingingDoorScript>()->bDoorLocked);

  slot = Take("Pickup_Key");
  DoorScript& office = *Named("OfficeDoor").GetComponent<DoorScript>();
  // Locked here so that the keys have something to undo.
  office.LockDoor(30);
  StandBefore(office.gameObject(), -6);  // from the hallway: leaving the office is an escape
  Use(slot);
  EXPECT_FALSE(office.DoorLocked());
  EXPECT_FALSE(office.barrier->enabled) << "the keys open the office";

  slot = Take("Pickup_BSODA");
  Use(slot);
  EXPECT_EQ(player.guiltType, "drink");
  EXPECT_EQ(Played("Sounds/Effects/Soda.wav"), 1u);

  slot = Take("Pickup_Quarter");
  StandBefore(Named("ZestyMachine"), 6);
  Use(slot);
  EXPECT_EQ(gc.item[slot], 1) << "the snack machine gave a Zesty bar for the quarter";
  // The bar lies in the slot the quarter left. It is not eaten, and the final slot check counts on
  // it.
  const int bought = slot;

  slot = Take("Pickup_Tape");
  StandBefore(Named("TapePlayer"), 6.75f);
  Use(slot);
  EXPECT_TRUE(Named("TapePlayer").GetComponent<AudioSource>()->isPlaying());

  slot = Take("Pickup_AlarmClock");
  Use(slot);
  // The clock runs on while the other items are tried; its ring is checked at the end, counted
  // from this frame.
  const uint64_t clockPlaced = Time::frameCount;

  slot = Take("Pickup_WD-3D");
  SceneObject& door = Named("ClassroomDoor");
  StandBefore(door, 6);
  Use(slot);
  EXPECT_EQ(door.GetComponent<DoorScript>()->silentOpens, 4);

  slot = Take("Pickup_SafetyScissors");
  // She is inactive at this point, so the search has to accept inactive objects.
  SceneObject& playtime = Named("Playtime", "", false);
  playtime.SetActive(true);  // as the chase lets her loose; her rope starts as she reaches the player
  world.Step(2);
  player.ActivateJumpRope();
  Use(slot);
  EXPECT_FALSE(player.jumpRope);
  EXPECT_TRUE(playtime.GetComponent<Animator>()->GetBool("disappointed"));
  // Put away again so that she cannot disturb the steps that follow.
  playtime.SetActive(false);

  // Outside the rope they stop First Prize, from farther than any other item reaches.
  SceneObject& robot = Named("1st Prize", "", false);
  robot.SetActive(true);
  StandAt(Vector3(0, 4, -120), 0);
  // Placed after the player has turned, so the frames spent turning cannot move the robot. The gap
  // is 120 - 95 = 25 units.
  robot.transform().SetPosition(Vector3(0, 4, -95));
  // The school's scissors are already spent, so a new pair goes straight into the bag, and the
  // search below finds its slot.
  gc.CollectItem(9);
  slot = static_cast<int>(std::find(gc.item.begin(), gc.item.end(), 9) - gc.item.begin());
  Use(slot);
  EXPECT_GT(robot.GetComponent<FirstPrizeScript>()->crazyTime, 14);
  EXPECT_EQ(gc.item[slot], 0);
  robot.SetActive(false);

  slot = Take("Pickup_BigBoots");
  Use(slot);
  EXPECT_TRUE(player.bootsActive);

  slot = Take("Pickup_Lokum");
  Use(slot);
  // Twice the ordinary walking speed of 10.
  EXPECT_EQ(player.walkSpeed, 20);

  slot = Take("Pickup_Teleporter");
  Use(slot);
  // Long enough for the longest run: fifteen jumps have fourteen gaps growing from 0.22 s, about
  // 6.2 s together.
  world.StepSeconds(8);
  EXPECT_GE(Played("Sounds/Effects/Teleport.wav"), 12u);
  // The controller is off while the jumps last, so this shows that they have ended.
  EXPECT_TRUE(gc.playerCharacter->enabled);

  // The first bar went inactive when taken, so the same name now finds another one.
  const int kept = Take("Pickup_EnergyFlavoredZestyBar");

  Named("PrizeQuarter", "", false).SetActive(true);  // as after the first notebook
  world.Step(3);
  // The parent's name tells this quarter from the others called the same.
  slot = Take(Named("Pickup_Quarter", "PrizeQuarter"));
  StandBefore(Named("PayPhone"), 6);
  Use(slot);
  EXPECT_TRUE(Named("PayPhone").GetComponent<AudioSource>()->isPlaying());

  // Apart from the bought bar and this last one, each item must have left its slot.
  std::array<int, 5> expected{};
  expected[bought] = 1;
  expected[kept] = 1;
  EXPECT_EQ(gc.item, expected);

  // Runs up to 31 s after the placing, 60 * 31 = 1860 frames, less those already spent. Steps
  // added in between must fit into that span, or the count turns negative.
  world.Step(static_cast<int>(clockPlaced + 60 * 31 - Time::frameCount));
  EXPECT_EQ(Played("Sounds/Effects/AlarmRing.wav"), 1u);
  EXPECT_EQ(world.CountLog(LogType::Error) + world.CountLog(LogType::Exception), 0);
}

TEST_F(SchoolItems, TheReticleShowsWhatAClickWouldDo) {
  ReticleScript& reticle = *FindObjectOfType<ReticleScript>();
  const auto shown = [&] { return reticle.image->sprite; };

  SceneObject& soda = Named("Pickup_BSODA");
  const auto southOf = [&](float distance) { StandAt(soda.transform().position() - Vector3(0, 0, distance), 0); };
  // 17 and 13 lie on either side of the reach of 15 units.
  southOf(17);
  EXPECT_EQ(shown(), reticle.blocked) << "a pickup out of reach";
  southOf(13);
  EXPECT_EQ(shown(), reticle.usable) << "a pickup in reach";
  Click(KeyCode::Mouse0);
  EXPECT_EQ(shown(), reticle.idle) << "the wall behind the pickup once it is taken";

  SceneObject& door = Named("ClassroomDoor");
  DoorScript& script = *door.GetComponent<DoorScript>();
  StandBefore(door, 6);
  EXPECT_EQ(shown(), reticle.usable) << "a closed door in reach";
  script.LockDoor(30);
  // Has to be set before the component is switched off and on below, as that is when it is read.
  Prefs::SetInt("Captions", 1);
  CaptionScript& captions = *FindObjectOfType<CaptionScript>();
  captions.enabled = false;  // switched on again, it reads the setting as at a scene's start
  captions.enabled = true;
  // Gives both the captions and the aiming mark a frame to take up the changes.
  world.Step();
  EXPECT_EQ(shown(), reticle.blocked) << "a locked door";
  Click(KeyCode::Mouse0);
  EXPECT_EQ(Played("Sounds/Effects/DoorLocked.wav"), 1u) << "the locked door rattles";
  // A search, not a comparison, so other text in the caption does no harm.
  EXPECT_NE(captions.captionText->text.find("[The door is locked]"), std::string::npos) << "with a caption";
  EXPECT_TRUE(script.barrier->enabled) << "and stays shut";
  EXPECT_EQ(Played("Sounds/Effects/DoorOpen.wav"), 0u);
}

// A padlocked hallway door shows the crossed ring and rattles when clicked from within a classroom
// door's reach, even from inside its swing (where the aim meets its barrier); open, it shows nothing.
TEST_F(SchoolItems, ALockedSwingingDoorShowsTheRingAndRattlesWhenClicked) {
  ReticleScript& reticle = *FindObjectOfType<ReticleScript>();
  SceneObject& door = Named("SwingingDoor");
  struct Case {
    const char* name;
    int notebooks;
    float distance;
    bool ring, rattles;
  };
  const Case cases[] = {
      {"locked, in reach", 0, 6, true, true},
      {"locked, within its swing", 0, 1.6f, true, true},
      {"locked, out of reach", 0, 16, true, false},
      {"open with two notebooks", 2, 6, false, false},
  };
  size_t rattles = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gc().notebooks = c.notebooks;
    StandBefore(door, c.distance);
    EXPECT_EQ(reticle.image->sprite == reticle.blocked, c.ring);
    Click(KeyCode::Mouse0);
    rattles += c.rattles;
    EXPECT_EQ(Played("Sounds/Effects/DoorLocked.wav"), rattles);
  }
}

TEST_F(SchoolItems, TheStaminaBarFlashesOnlyWhenLow) {
  StaminaBarWarning& warning = *FindObjectOfType<StaminaBarWarning>();
  // Flashing means that both colours turn up within 30 frames, half a second. A bar that stays in
  // the warning colour throughout does not count.
  const auto flashes = [&](float stamina) {
    int lit = 0, plain = 0;
    for (int frame = 0; frame < 30; ++frame) {
      // Written again before each frame, so the player's own stamina step cannot drift it away
      // from the tested value.
      Player().stamina = stamina;
      world.Step();
      (warning.fill->color == warning.warnColor ? lit : plain) += 1;
    }
    return lit > 0 && plain > 0;
  };
  EXPECT_FALSE(flashes(50));
  EXPECT_TRUE(flashes(20));
  EXPECT_TRUE(flashes(0)) << "still flashing while the player rests";
}

TEST_F(SchoolItems, AFirstStoryGameShowsEachObjectiveLineOnce) {
  ObjectiveLines& lines = *FindObjectOfType<ObjectiveLines>();
  EXPECT_EQ(lines.text->text, "Find the notebooks: click one to take it");
  EXPECT_EQ(Prefs::GetInt(ObjectiveLines::kStartShown), 1);
  // Called directly, without collecting the notebooks first.
  Gc().ActivateFinaleMode();
  world.Step();
  EXPECT_EQ(lines.text->text, "The exits are open: get out!");

  // The two rounds separate the two reasons for silence: the story round keeps the saved marks,
  // while the endless round clears them, so there the mode alone must hold the lines back.
  for (const char* mode : {"story", "endless"}) {
    SCOPED_TRACE(mode);
    // Comes before the mode is written, because it would wipe that setting too.
    if (std::string(mode) == "endless") Prefs::DeleteAll();
    world.prefs().SetString("CurrentMode", mode);
    world.engine().LoadSceneNow("School");
    world.Step();
    // The load replaced the scene's objects, so `lines` from above must not be used any more.
    ObjectiveLines& again = *FindObjectOfType<ObjectiveLines>();
    again.gc->ActivateFinaleMode();
    world.Step();
    EXPECT_EQ(again.text->text, "") << "shown once per profile, and only in a story game";
  }
}

// Each hint shows once, when it first matters, naming the keys as bound; one that comes while
// another shows waits for it to fade.
TEST_F(SchoolItems, KeyHintsShowOnceWhenTheyFirstMatterWithTheKeysAsBound) {
  Text& hint = *Named("keyHint").GetComponent<Text>();
  const auto shown = [&] { return hint.color.w > 0 ? hint.text : std::string(); };
  EXPECT_EQ(shown(), "") << "nothing to teach yet";
  InputManager::Instance()->Modify(InputAction::LookBehind, KeyCode::Q, KeyCode::None);

  Take("Pickup_EnergyFlavoredZestyBar");
  EXPECT_EQ(shown(), "Use the item with Right Mouse Button / Left Alt");
  EXPECT_EQ(Prefs::GetInt(KeyHints::kShown[0]), 1);
  Gc().ActivateSpoopMode();
  world.StepSeconds(1);
  EXPECT_EQ(shown().rfind("Use the item", 0), 0u) << "the chase's hint waits for the first to fade";
  world.StepSeconds(7);
  EXPECT_EQ(shown(), "He is coming! Look behind: Q    Run: Left Shift");
  world.StepSeconds(8);
  EXPECT_EQ(shown(), "");
  Player().stamina = 5;
  world.Step(2);
  EXPECT_EQ(shown(), "Out of breath: let go of Left Shift and walk to get it back");
  for (const char* key : KeyHints::kShown) EXPECT_EQ(Prefs::GetInt(key), 1) << key;

  // The next game, in Turkish: every hint has been seen.
  world.prefs().SetString("Language", "tr");
  world.engine().LoadSceneNow("School");
  world.Step();
  Take("Pickup_EnergyFlavoredZestyBar");
  Gc().ActivateSpoopMode();
  Player().stamina = 5;
  world.Step(2);
  EXPECT_EQ(Named("keyHint").GetComponent<Text>()->color.w, 0) << "shown once per profile";

  // A fresh profile in Turkish names the keys in Turkish.
  for (const char* key : KeyHints::kShown) Prefs::DeleteKey(key);
  world.engine().LoadSceneNow("School");
  world.Step();
  Gc().ActivateSpoopMode();
  world.Step(2);
  EXPECT_EQ(Named("keyHint").GetComponent<Text>()->text, "Geliyor! Arkana bak: Q    Koş: Sol Shift");
}

}  // namespace
}  // namespace zudav
