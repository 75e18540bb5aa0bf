/*
 * Runs play in a school scene: the notebook count, the calm, chase and finale phases, pausing, the
 * inventory and the end of a lost game. Update drives it each frame and takes input unless a
 * learning game is open, while scenes and other scripts can call in through the registered
 * operations. The methods share the flags learningActive, gamePaused and spoopMode, and
 * Time::timeScale, where 0 means that play stands still. A used item goes from UseItem through the
 * aiming helpers to ResetItem, and effects that last run on as routines beside Update.
 */
#include "Scripts/GameFlow/GameControllerScript.h"

#include "Scripts/Language/TextTable.h"

#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/PostProcessLayer.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Picture/Texture.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scripts/Characters/AILocationSelectorScript.h"
#include "Scripts/Characters/FirstPrizeScript.h"
#include "Scripts/Characters/OwnComponent.h"
#include "Scripts/Characters/PlaytimeScript.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/AimingRay.h"
#include "Scripts/GameFlow/EntranceScript.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Menus/Settings.h"
#include "Scripts/Player/CameraScript.h"
#include "Scripts/Player/CursorControllerScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "Scripts/Story/DefterHizArttirici.h"
#include "Scripts/Story/TextFadeOut.h"
#include "Scripts/World/AlarmClockScript.h"
#include "Scripts/World/DoorScript.h"
#include "Scripts/World/SwingingDoorScript.h"
#include "Scripts/World/TapePlayerScript.h"

namespace zudav {
namespace {

// The arrays item, itemSlot and itemSelectOffset are indexed from 0 up to this, and the input
// actions from Slot0 on must follow one another for as many places.
constexpr int kSlotCount = 5;
constexpr int kStoryNotebooks = 30;
constexpr float kItemReach = 10;  // items act on what the player aims at from this near

// A snapshot: a source switched on after the call is not in it, which PauseGame relies on.
std::vector<AudioSource*> ActiveAudioSources() {
  std::vector<AudioSource*> active;
  for (AudioSource* source : FindObjectsOfType<AudioSource>())
    if (source->isActiveAndEnabled()) active.push_back(source);
  return active;
}

void SetActiveAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& o : objects) o->SetActive(active);
}

}  // namespace

// Its voice is taken on waking, not at the first frame: a script or a button may call on the
// controller before then.
void GameControllerScript::Awake() { audioDevice = OwnComponent<AudioSource>(*this, "GameControllerScript", "AudioSource"); }

// The mode has to be read before UpdateNotebookCount, which picks its wording by it, and the
// camera's mask is kept so that DeactivateLearningGame can put it back.
void GameControllerScript::Start() {
  sceneName = SceneManager::activeSceneName();
  cullingMask = playerCamera->cullingMask;
  // Replaces whatever mode the scene gave; with no preference set, the mode is empty and the
  // notebook text is left alone.
  mode = Prefs::GetString("CurrentMode", "");
  if (mode == "endless" && velkoScrpt) velkoScrpt->endless = true;
  schoolMusic->Play();
  LockMouse();
  UpdateNotebookCount();
  itemSelected = 0;
  gameOverDelay = 0.5f;
  // Off during the calm phase; ActivateSpoopMode turns it on.
  if (PostEfectLayer) PostEfectLayer->enabled = false;
}

void GameControllerScript::Update() {
  if (!learningActive) {
    // None once the application quits; the game takes no more input then.
    if (InputManager* input = InputManager::Instance()) HandleInput(*input);
  } else if (Time::timeScale != 0) {
    // Held at 0 for as long as the learning game is open, even if something else sets it.
    // HandleInput brings it back to 1 on the first frame after the game closes.
    Time::timeScale = 0;
  }

  // At exactly 0 neither branch applies, so the warning stays as it was.
  if (player->stamina < 0 && !warning->activeSelf()) warning->SetActive(true);
  else if (player->stamina > 0 && warning->activeSelf()) warning->SetActive(false);

  // Has to come after HandleInput, which sets the time scale to 1 when the game is not paused; the
  // countdown then sets it back to 0 for the rest of the frame.
  if (player->gameOver) GameOverCountdownStep();

  // Waits for the device to fall silent, so the switch sound of the third exit is heard out before
  // the loop begins. Once the loop plays, the test fails and it is not started again.
  if (finaleMode && !audioDevice->isPlaying() && exitsReached == 3) {
    audioDevice->clip = aud_MachineLoop;
    audioDevice->loop = true;
    audioDevice->Play();
  }
}

// Pausing, leaving, and choosing and using items.
void GameControllerScript::HandleInput(InputManager& input) {
  const bool inOptions = pauseOptions && pauseOptions->activeSelf();
  // The key steps back one level at a time: from the options to the pause menu, from there to
  // play, and from play into the pause. After a game over it does nothing.
  if (input.GetActionKeyDown(InputAction::PauseOrCancel) && !player->gameOver) {
    if (inOptions) ClosePauseOptions();
    else if (gamePaused) UnpauseGame();
    else PauseGame();
  }
  // Y and N answer the pause menu, so they are ignored while the options cover it.
  if (Input::GetKeyDown(KeyCode::Y) && gamePaused && !inOptions) {
    ExitGame();
  } else if (Input::GetKeyDown(KeyCode::N) && gamePaused && !inOptions) {
    UnpauseGame();
  }
  // Comes after the pause keys, so that a pause begun in this very frame keeps its 0.
  if (!gamePaused && Time::timeScale != 1) Time::timeScale = 1;
  if (input.GetActionKeyDown(InputAction::UseItem)) {
    UseItem();
  } else if (Input::GetButtonDown("Fire2") && Time::timeScale != 0) {
    UseItem();
  }
  // Scrolling up goes to the previous slot and scrolling down to the next, both wrapping around at
  // the ends.
  const float scroll = Input::GetAxis("Mouse ScrollWheel");
  if (scroll > 0 && Time::timeScale != 0) DecreaseItemSelection();
  else if (scroll < 0 && Time::timeScale != 0) IncreaseItemSelection();
  if (Time::timeScale == 0) return;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Tests a held key, and the lowest slot wins: with the keys for slots 1 and 3 both down, slot
    // 1 is selected.
    if (input.GetActionKey(static_cast<InputAction>(static_cast<int>(InputAction::Slot0) + slot))) {
      itemSelected = slot;
      UpdateItemSelection();
      return;
    }
  }
}

// Runs on real time, since it holds the time scale at 0 itself: 0.5 falls by 0.5 a second.
void GameControllerScript::GameOverCountdownStep() {
  const bool endless = mode == "endless";
  const std::string key = settings::HighScoreKey(highScoreKey);
  // Compared with the old record, which is not overwritten until the countdown ends, so the text
  // can show throughout it.
  if (endless && highScoreText && notebooks > settings::HighScore(key) && !highScoreText->activeSelf())
    highScoreText->SetActive(true);
  Time::timeScale = 0;
  gameOverDelay -= Time::unscaledDeltaTime * 0.5f;
  // Draws the far plane in from 200 to 0 over the second the countdown takes: half a second in,
  // the delay is 0.25 and the view ends at 100 units.
  playerCamera->farClipPlane = gameOverDelay * 400;
  // One buzz a game over: one a frame would stack as loud as the frame rate is high.
  if (!buzzed) audioDevice->PlayOneShot(aud_buzz);
  buzzed = true;
  if (gameOverDelay <= 0) {
    if (endless) {
      if (notebooks > settings::HighScore(key)) Prefs::SetInt(key, notebooks);
      // Stored whether or not it is a record.
      Prefs::SetInt("CurrentBooks", notebooks);
    }
    Time::timeScale = 1;
    SceneManager::LoadScene(GameOverScene);
  }
}

void GameControllerScript::UpdateNotebookCount() {
  // Endless mode has no total to reach, but the player still wants to see the count.
  const char* key = mode == "story" ? "hud.notebooks.story" : mode == "endless" ? "hud.notebooks.endless" : nullptr;
  if (notebookCount && key) notebookCount->text = texts::Format(key, {std::to_string(notebooks)});
  // The count climbs by one a notebook, so equality catches the 30th. Calling this again while the
  // count is still 30 raises the entrances again.
  if (notebooks == kStoryNotebooks && mode == "story") ActivateFinaleMode();
}

// The count is raised first, since UpdateNotebookCount both shows it and decides by it whether the
// finale begins.
void GameControllerScript::CollectNotebook() {
  notebooks += 1;
  soundSource->Play();
  hizArttirici->HizArttir();
  fade->FadeOut();
  UpdateNotebookCount();
}

void GameControllerScript::LockMouse() {
  // A learning game keeps the cursor free, so whoever closes one must clear learningActive before
  // calling this.
  if (learningActive) return;
  if (cursorController) cursorController->LockCursor();
  mouseLocked = true;
  reticle->SetActive(true);
}

void GameControllerScript::UnlockMouse() {
  if (cursorController) cursorController->UnlockCursor();
  mouseLocked = false;
  reticle->SetActive(false);
}

void GameControllerScript::PauseGame() {
  if (learningActive) return;
  UnlockMouse();
  // Taken before the pause menu shows, so that its own sounds are not paused.
  const std::vector<AudioSource*> sources = ActiveAudioSources();
  Time::timeScale = 0;
  gamePaused = true;
  pauseMenu->SetActive(true);
  for (AudioSource* source : sources) source->Pause();
}

// Looks for the active sources afresh instead of keeping PauseGame's list, so no pointer has to
// outlive the pause.
void GameControllerScript::UnpauseGame() {
  for (AudioSource* source : ActiveAudioSources()) source->UnPause();
  Time::timeScale = 1;
  gamePaused = false;
  pauseMenu->SetActive(false);
  LockMouse();
}

// Swaps one panel for the other. gamePaused stays true and time stays at 0, so the game is still
// paused behind the options.
void GameControllerScript::OpenPauseOptions() {
  if (!gamePaused || !pauseOptions) return;
  pauseMenu->SetActive(false);
  pauseOptions->SetActive(true);
}

void GameControllerScript::ClosePauseOptions() {
  if (!pauseOptions) return;
  pauseOptions->SetActive(false);
  // Lets the player take up changed options at once, without the scene being loaded again.
  player->ReadSettings();
  if (gamePaused) pauseMenu->SetActive(true);
}

void GameControllerScript::ExitGame() { SceneManager::LoadScene("MainMenu"); }

// Takes the chasing characters away but leaves spoopMode on, so a later GetAngry does not bring
// them back.
void GameControllerScript::DelZimrotan() { SetActiveAll(velko, false); }

// Goes from calm to chase: the entrances come down, the tutor's objects give way to the chasing
// ones, and both pieces of music stop. No method here leads back. The test for being in the chase
// already is in GetAngry, so a direct call runs all of it again.
void GameControllerScript::ActivateSpoopMode() {
  if (PostEfectLayer) PostEfectLayer->enabled = true;
  spoopMode = true;
  for (const Ref<EntranceScript>& entrance : {entrance_0, entrance_1, entrance_2, entrance_3}) entrance->Lower();
  SetActiveAll(velkoTutor, false);
  SetActiveAll(velko, true);
  // The flag decides only about the other characters; those in velko appear either way.
  if (karakterGelsinmi) SetActiveAll({principal, crafters, playtime, gottaSweep, bully, firstPrize}, true);
  audioDevice->PlayOneShot(aud_Hang);
  learnMusic->Stop();
  schoolMusic->Stop();
}

void GameControllerScript::ActivateFinaleMode() {
  finaleMode = true;
  for (const Ref<EntranceScript>& entrance : {entrance_0, entrance_1, entrance_2, entrance_3}) entrance->Raise();
}

// The first anger starts the chase, and later ones only add to it.
void GameControllerScript::GetAngry(float value) {
  if (!spoopMode) ActivateSpoopMode();
  if (velkoScrpt) velkoScrpt->GetAngry(value);
}

// Setting learningActive makes Update stop time and keep input from HandleInput, and makes
// PauseGame and LockMouse return at once until DeactivateLearningGame clears it.
void GameControllerScript::ActivateLearningGame() {
  learningActive = true;
  UnlockMouse();
  tutorVelko->Stop();
  // In the chase both pieces of music are already stopped, so there is nothing to swap.
  if (!spoopMode) {
    schoolMusic->Stop();
    learnMusic->Play();
  }
}

void GameControllerScript::DeactivateLearningGame(SceneObject* subject) {
  playerCamera->cullingMask = cullingMask;
  // Cleared before LockMouse below, which would otherwise return without locking.
  learningActive = false;
  if (subject) Destroy(*subject);
  LockMouse();
  // Only ever raises stamina: 30 becomes 100, while the 200 an energy bar may have given stays.
  if (player->stamina < 100) player->stamina = 100;
  if (!spoopMode) learnMusic->Stop();
  // The reward for the first notebook, given only if the chase has not begun by the time the
  // learning game closes.
  if (notebooks == 1 && !spoopMode) {
    if (quarter) quarter->SetActive(true);
    tutorVelko->PlayOneShot(aud_Prize);
    return;
  }
  if ((notebooks == 14 && mode == "story") || (notebooks == 55 && sceneName == "55Defter"))
    audioDevice->PlayOneShot(aud_AllNotebooks, 0.8f);
}

// Counts the exit and turns the ambient light red. At the third exit in the finale, Update follows
// the switch sound with the machine loop.
void GameControllerScript::ExitReached() {
  exitsReached += 1;
  RenderSettings::Current().ambientLight = Color(1, 0, 0, 1);
  audioDevice->PlayOneShot(aud_Switch, 0.8f);
}

// The flag is kept because Teleporter sets the player's height on every frame and must know to use
// 6 instead of the usual 4.
void GameControllerScript::Fliparoo() {
  flipped = true;
  player->height = 6;
  player->fliparoo = 180;
  player->flipaturn = -1;
  Camera::main()->GetComponent<CameraScript>()->offset = Vector3(0, -1, 0);
}

// ---- inventory ---------------------------------------------------------------------------------

void GameControllerScript::CollectItem(int item_ID) {
  int slot = itemSelected;  // all five full: the selected item is replaced
  // Id 0 marks an empty slot, and the first one from the left is taken: with 4, 0, 1, 0, 0 the new
  // item goes into slot 1.
  for (int i = 0; i < kSlotCount; ++i) {
    if (item[i] == 0) {
      slot = i;
      break;
    }
  }
  SetSlot(slot, item_ID);
  // The new item may have landed in the selected slot, whose name is on show.
  UpdateItemName();
}

// Acts on the id in the selected slot. An item that needs a target is used up only once it has
// found one, so a miss leaves it in the slot. An empty slot, id 0, falls through to the default
// and does nothing.
void GameControllerScript::UseItem() {
  switch (item[itemSelected]) {
    case 1:  // energy bar: twice the bar, which the player's next stamina step brings back to full
      player->stamina = player->maxStamina * 2;
      ResetItem();
      break;
    case 2:  // door lock
      if (Collider* aimed = AimedWithinReach(); aimed && aimed->CompareTag("SwingingDoor")) {
        if (auto* door = aimed->GetComponent<SwingingDoorScript>()) {
          door->LockDoor(15);
          ResetItem();
        } else {
          Log::Error("\"" + aimed->gameObject().name + "\" is tagged SwingingDoor but has no SwingingDoorScript");
        }
      }
      break;
    case 3:  // the principal's keys open a locked door only
      if (DoorScript* door = AimedDoor(); door && door->DoorLocked()) {
        door->UnlockDoor();
        door->OpenDoor();
        ResetItem();
      }
      break;
    case 4:  // BSODA
      if (PlaceItem(bsodaSpray, "BSODA")) {
        ResetItem();
        player->ResetGuilt("drink", 1);
        audioDevice->PlayOneShot(aud_Soda);
      }
      break;
    case 5:  // quarter
      if (Collider* machine = AimedWithinReach()) {
        const std::string& name = machine->gameObject().name;
        if (name == "BSODAMachine") {
          // The slot is emptied before the drink is collected. With all five full and slot 2
          // selected, the quarter leaves slot 2 and the drink takes its place; the other way
          // round, the drink would replace the quarter and then be cleared itself.
          ResetItem();
          CollectItem(4);
        } else if (name == "ZestyMachine") {
          ResetItem();
          CollectItem(1);
        } else if (name == "PayPhone" && PlayMachine(*machine)) {
          // PlayMachine stands last in the test, so it runs for the pay phone alone, and the
          // quarter is spent only if something played.
          ResetItem();
        }
      }
      break;
    case 6:  // tape
      if (Collider* machine = AimedWithinReach();
          machine && machine->gameObject().name == "TapePlayer" && PlayMachine(*machine))
        ResetItem();
      break;
    case 7:  // alarm clock
      if (SceneObject* clock = PlaceItem(alarmClock, "alarm clock")) {
        // The placed copy gets its link to the teacher here, from the controller's own reference.
        if (auto* alarm = clock->GetComponent<AlarmClockScript>()) alarm->velko = velkoScrpt;
        else Log::Error("The alarm clock template has no AlarmClockScript: it will never ring");
        ResetItem();
      }
      break;
    case 8:  // door spray
      if (DoorScript* door = AimedDoor()) {
        door->SilenceDoor();
        ResetItem();
        audioDevice->PlayOneShot(aud_Spray);
      }
      break;
    case 9:
      UseScissors();
      break;
    case 10:  // boots
      player->ActivateBoots();
      StartRoutine(BootAnimation());
      ResetItem();
      break;
    case 11:
      // Checked before the routine starts, because Teleporter uses all three unchecked and the
      // item is spent right after.
      if (!playerCharacter || !playerCollider || !AILocationSelector) {
        Log::Error("The teleporter cannot be used: the game controller lacks the player's controller, its collider "
                   "or the wander target");
        break;
      }
      StartRoutine(Teleporter());
      ResetItem();
      break;
    case 12:  // the sweet
      StartRoutine(OyuncuHizlandirma());
      ResetItem();
      break;
    default:
      break;
  }
}

// Casts a new ray at each call, and gives null both when nothing is hit and when there is no main
// camera.
Collider* GameControllerScript::Aimed() const {
  if (!Camera::main()) {
    Log::Warning("There is no main camera to aim the " + ItemName(item[itemSelected]) + " with");
    return nullptr;
  }
  const auto hit = CastAimingRay();
  return hit ? hit->collider : nullptr;
}

Collider* GameControllerScript::AimedWithinReach() const {
  Collider* aimed = Aimed();
  if (!aimed) return nullptr;
  // Measured to the position of the object that was hit, not to the point where the ray struck it,
  // so a large object counts by where its origin lies. Exactly 10 units is still within reach.
  const float distance = math::Distance(playerTransform->transform().position(), aimed->transform().position());
  return distance <= kItemReach ? aimed : nullptr;
}

// Null covers every way of not having a door: nothing in reach, another tag, or a tagged object
// without the script. Only the last is logged, as a mistake in the scene.
DoorScript* GameControllerScript::AimedDoor() const {
  Collider* aimed = AimedWithinReach();
  if (!aimed || !aimed->CompareTag("Door")) return nullptr;
  auto* door = aimed->GetComponent<DoorScript>();
  if (!door) Log::Error("\"" + aimed->gameObject().name + "\" is tagged Door but has no DoorScript");
  return door;
}

// Puts a copy of the template at the player's position, turned the way the camera looks. Null
// means nothing was placed, and callers then keep the item.
SceneObject* GameControllerScript::PlaceItem(const Ref<SceneObject>& itemTemplate, const char* what) {
  if (!itemTemplate || !cameraTransform) {
    Log::Error(std::string("The ") + what + " cannot be used: the game controller has no " +
               (itemTemplate ? "camera object" : "template") + " for it");
    return nullptr;
  }
  return &Instantiate(*itemTemplate, playerTransform->transform().position(), cameraTransform->transform().rotation());
}

// True only if the tape was started, which callers take as leave to spend the item.
bool GameControllerScript::PlayMachine(Collider& machine) {
  auto* tape = machine.GetComponent<TapePlayerScript>();
  if (!tape) {
    Log::Error("\"" + machine.gameObject().name + "\" has no TapePlayerScript to play");
    return false;
  }
  tape->Play();
  return true;
}

// The jump rope is cut wherever the player looks; otherwise they stop First Prize from any distance.
void GameControllerScript::UseScissors() {
  // The rope comes first and ends the use, so one pair of scissors never does both jobs.
  if (player->jumpRope) {
    player->DeactivateJumpRope();
    if (playtimeScript) playtimeScript->Disappoint();
    else Log::Warning("The safety scissors cut the rope, but the game controller knows no Playtime to disappoint");
    ResetItem();
    return;
  }
  Collider* aimed = Aimed();
  if (!aimed || aimed->gameObject().name != "1st Prize") return;
  if (!firstPrizeScript) {
    Log::Warning("The safety scissors found First Prize, but the game controller knows no FirstPrizeScript to stop");
    return;
  }
  firstPrizeScript->crazyTime = 15;
  ResetItem();
}

void GameControllerScript::ResetItem() { LoseItem(itemSelected); }

void GameControllerScript::LoseItem(int id) {
  // The id here is a slot from 0 to 4, not an item id. Any other number is ignored, as this is
  // also a registered operation that can be called with whatever a scene passes.
  if (id < 0 || id >= kSlotCount) return;
  SetSlot(id, 0);
  UpdateItemName();
}

void GameControllerScript::UpdateItemName() { itemText->text = ItemName(item[itemSelected]); }

// itemNames holds keys into the text table, one per item id, with entry 0 standing for an empty
// slot. An id beyond the list gives an empty name.
std::string GameControllerScript::ItemName(int id) const {
  return id >= 0 && id < static_cast<int>(itemNames.size()) ? texts::Get(itemNames[id]) : std::string();
}

void GameControllerScript::IncreaseItemSelection() {
  // Wraps around: after slot 4 comes slot 0.
  itemSelected = itemSelected == kSlotCount - 1 ? 0 : itemSelected + 1;
  UpdateItemSelection();
}

void GameControllerScript::DecreaseItemSelection() {
  // Wraps the other way, from slot 0 to slot 4.
  itemSelected = itemSelected == 0 ? kSlotCount - 1 : itemSelected - 1;
  UpdateItemSelection();
}

void GameControllerScript::UpdateItemSelection() {
  // Each slot has its own horizontal offset for the marker; the height is the same for all.
  itemSelect->SetAnchoredPosition(Vector2(static_cast<float>(itemSelectOffset[itemSelected]), -2));
  UpdateItemName();
}

// ---- item sequences ----------------------------------------------------------------------------

void GameControllerScript::Teleport() {
  // The selector has to choose its new place first, as the next line reads where it stands. The
  // player's height is added so that they arrive above that point, not in it.
  AILocationSelector->GetNewTarget();
  playerTransform->transform().SetPosition(AILocationSelector->transform().position() + Vector3(0, player->height, 0));
  audioDevice->PlayOneShot(aud_Teleport);
}

// 12 to 15 jumps, the gaps growing from 0.2 s by a tenth each; with its controller and collider
// off the player touches nothing meanwhile.
Routine GameControllerScript::Teleporter() {
  playerCharacter->enabled = false;
  playerCollider->enabled = false;
  const int teleports = Random::Range(12, 16);
  int teleportCount = 0;
  float baseTime = 0.2f;
  float currentTime = 0.2f;
  const float increaseFactor = 1.1f;
  while (teleportCount < teleports) {
    // Counts in game time, so the jumps wait while the game is paused.
    currentTime -= Time::deltaTime;
    if (currentTime < 0) {
      Teleport();
      teleportCount += 1;
      // The gap grows before it is set again: the first jump comes after 0.2 s, the second 0.22 s
      // later, the third 0.242 s after that.
      baseTime *= increaseFactor;
      currentTime = baseTime;
    }
    // Set again on every frame, since Teleport adds this height to each landing place.
    player->height = flipped ? 6 : 4;
    co_await NextFrame{};
  }
  // Both stay off through the last jump and come back on once the loop has ended.
  playerCharacter->enabled = true;
  playerCollider->enabled = true;
}

// The boots slide down out of view in about 2 s, stay away until 15 s after the start, then slide
// back up and go.
Routine GameControllerScript::BootAnimation() {
  if (!boots) {
    Log::Error("The game controller has no boots image to show");
    co_return;
  }
  // Changes the height alone and keeps the image's other two coordinates.
  const auto setHeight = [this](float y) {
    Transform& image = boots->transform();
    Vector3 p = image.localPosition();
    p.y = y;
    image.SetLocalPosition(p);
  };
  float time = 15;
  float height = 375;
  boots->gameObject().SetActive(true);
  // From 375 to -375 is 750 units, which at 375 a second takes 2 s. The time runs down alongside,
  // so about 13 of the 15 s are left for the wait below.
  while (height > -375) {
    height -= Time::deltaTime * 375;
    time -= Time::deltaTime;
    setHeight(height);
    co_await NextFrame{};
  }
  // The last step usually overshoots, so the image is set exactly to the end of its path.
  setHeight(-375);
  boots->gameObject().SetActive(false);
  while (time > 0) {
    time -= Time::deltaTime;
    co_await NextFrame{};
  }
  // Shown again only now, for the slide back up, which adds about 2 s after the 15 have passed.
  boots->gameObject().SetActive(true);
  while (height < 375) {
    height += Time::deltaTime * 375;
    setHeight(height);
    co_await NextFrame{};
  }
  setHeight(375);
  boots->gameObject().SetActive(false);
}

// Halved rather than restored, so that what the notebooks added meanwhile stays.
Routine GameControllerScript::OyuncuHizlandirma() {
  // Overlapping sweets multiply and undo themselves in turn: a speed of 10 goes to 20, then 40,
  // then back to 20 and 10.
  player->walkSpeed *= 2;
  player->runSpeed *= 2;
  co_await WaitSeconds(10);
  player->walkSpeed /= 2;
  player->runSpeed /= 2;
}

// CollectItem and LoseItem both write through here, so a slot's id and its picture change
// together. The slot itself is not checked; callers pass 0 to 4.
void GameControllerScript::SetSlot(int slot, int itemId) {
  item[slot] = itemId;
  // Likewise a texture per item id; an id without one shows an empty image.
  const bool known = itemId >= 0 && itemId < static_cast<int>(itemTextures.size());
  itemSlot[slot]->texture = known ? itemTextures[itemId] : nullptr;
}

// References the code uses without a test, such as player and pauseMenu, are marked Required,
// while ones it tests first, such as quarter and boots, may be left out of a scene. A new field
// that is used untested belongs with the first kind.
ZUDAV_REGISTER(GameControllerScript) {
  using G = GameControllerScript;
  Register<G>("GameControllerScript")
      .Field("cursorController", &G::cursorController)
      .Field("player", &G::player).Required()
      .Field("playerTransform", &G::playerTransform).Required()
      .Field("playerCharacter", &G::playerCharacter)
      .Field("playerCollider", &G::playerCollider)
      .Field("AILocationSelector", &G::AILocationSelector)
      .Field("cameraTransform", &G::cameraTransform)
      .Field("playerCamera", &G::playerCamera).Required()
      .Field("entrance_0", &G::entrance_0).Required()
      .Field("entrance_1", &G::entrance_1).Required()
      .Field("entrance_2", &G::entrance_2).Required()
      .Field("entrance_3", &G::entrance_3).Required()
      .Field("velkoTutor", &G::velkoTutor)
      .Field("velko", &G::velko)
      .Field("velkoScrpt", &G::velkoScrpt)
      .Field("aud_Prize", &G::aud_Prize)
      .Field("aud_AllNotebooks", &G::aud_AllNotebooks)
      .Field("aud_Teleport", &G::aud_Teleport)
      .Field("principal", &G::principal).Required()
      .Field("crafters", &G::crafters).Required()
      .Field("playtime", &G::playtime).Required()
      .Field("playtimeScript", &G::playtimeScript)
      .Field("gottaSweep", &G::gottaSweep).Required()
      .Field("bully", &G::bully).Required()
      .Field("firstPrize", &G::firstPrize).Required()
      .Field("firstPrizeScript", &G::firstPrizeScript)
      .Field("quarter", &G::quarter)
      .Field("tutorVelko", &G::tutorVelko).Required()
      .Field("boots", &G::boots)
      .Field("mode", &G::mode)
      .Field("notebooks", &G::notebooks)
      .Field("failedNotebooks", &G::failedNotebooks)
      .Field("spoopMode", &G::spoopMode)
      .Field("finaleMode", &G::finaleMode)
      .Field("debugMode", &G::debugMode)
      .Field("mouseLocked", &G::mouseLocked)
      .Field("exitsReached", &G::exitsReached)
      .Field("itemSelected", &G::itemSelected)
      .Field("item", &G::item)
      .Field("itemSlot", &G::itemSlot)
      .Field("itemNames", &G::itemNames)
      .Field("itemText", &G::itemText).Required()
      .Field("itemTextures", &G::itemTextures)
      .Field("bsodaSpray", &G::bsodaSpray)
      .Field("alarmClock", &G::alarmClock)
      .Field("notebookCount", &G::notebookCount)
      .Field("pauseMenu", &G::pauseMenu).Required()
      .Field("pauseOptions", &G::pauseOptions)
      .Field("highScoreText", &G::highScoreText)
      .Field("warning", &G::warning).Required()
      .Field("reticle", &G::reticle).Required()
      .Field("itemSelect", &G::itemSelect).Required()
      .Field("itemSelectOffset", &G::itemSelectOffset)
      .Field("GameOverScene", &G::GameOverScene)
      .Field("highScoreKey", &G::highScoreKey)
      .Field("aud_Soda", &G::aud_Soda)
      .Field("aud_Spray", &G::aud_Spray)
      .Field("aud_buzz", &G::aud_buzz)
      .Field("aud_Hang", &G::aud_Hang)
      .Field("aud_MachineLoop", &G::aud_MachineLoop)
      .Field("aud_Switch", &G::aud_Switch)
      .Field("schoolMusic", &G::schoolMusic).Required()
      .Field("learnMusic", &G::learnMusic).Required()
      .Field("soundSource", &G::soundSource).Required()
      .Field("fade", &G::fade).Required()
      .Field("PostEfectLayer", &G::PostEfectLayer)
      .Field("sceneName", &G::sceneName)
      .Field("hizArttirici", &G::hizArttirici).Required()
      .Field("karakterGelsinmi", &G::karakterGelsinmi)
      .Operation("UpdateNotebookCount", &G::UpdateNotebookCount)
      .Operation("CollectNotebook", &G::CollectNotebook)
      .Operation("LockMouse", &G::LockMouse)
      .Operation("UnlockMouse", &G::UnlockMouse)
      .Operation("PauseGame", &G::PauseGame)
      .Operation("OpenPauseOptions", &G::OpenPauseOptions)
      .Operation("ClosePauseOptions", &G::ClosePauseOptions)
      .Operation("UnpauseGame", &G::UnpauseGame)
      .Operation("ExitGame", &G::ExitGame)
      .Operation("DelZimrotan", &G::DelZimrotan)
      .Operation("ActivateSpoopMode", &G::ActivateSpoopMode)
      .Operation("ActivateFinaleMode", &G::ActivateFinaleMode)
      .Operation("GetAngry", &G::GetAngry)
      .Operation("ActivateLearningGame", &G::ActivateLearningGame)
      .Operation("DeactivateLearningGame", &G::DeactivateLearningGame)
      .Operation("ExitReached", &G::ExitReached)
      .Operation("Fliparoo", &G::Fliparoo)
      .Operation("CollectItem", &G::CollectItem)
      .Operation("UseItem", &G::UseItem)
      .Operation("ResetItem", &G::ResetItem)
      .Operation("LoseItem", &G::LoseItem)
      .Operation("UpdateItemName", &G::UpdateItemName)
      .Operation("IncreaseItemSelection", &G::IncreaseItemSelection)
      .Operation("DecreaseItemSelection", &G::DecreaseItemSelection)
      .Operation("UpdateItemSelection", &G::UpdateItemSelection)
      .Operation("Teleport", &G::Teleport);
}

}  // namespace zudav
