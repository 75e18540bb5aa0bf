#pragma once
// The hub of a school scene: mode, notebook count, chase phase, finale, pause, game over, and the
// five-slot inventory.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class AudioClip;
class AudioSource;
class Camera;
class CharacterController;
class Collider;
class PostProcessLayer;
class RawImage;
class RectTransform;
class Text;
class Texture;

class AILocationSelectorScript;
class CursorControllerScript;
class DefterHizArttirici;
class DoorScript;
class EntranceScript;
class FirstPrizeScript;
class InputManager;
class PlayerScript;
class PlaytimeScript;
class TextFadeOut;
class VelkoScript;

class GameControllerScript : public Component {
 public:
  Ref<CursorControllerScript> cursorController;
  Ref<PlayerScript> player;
  Ref<SceneObject> playerTransform;
  Ref<CharacterController> playerCharacter;
  Ref<Collider> playerCollider;
  Ref<AILocationSelectorScript> AILocationSelector;
  Ref<SceneObject> cameraTransform;
  Ref<Camera> playerCamera;
  Ref<EntranceScript> entrance_0;
  Ref<EntranceScript> entrance_1;
  Ref<EntranceScript> entrance_2;
  Ref<EntranceScript> entrance_3;
  std::vector<Ref<SceneObject>> velkoTutor;
  std::vector<Ref<SceneObject>> velko;
  Ref<VelkoScript> velkoScrpt;
  std::shared_ptr<AudioClip> aud_Prize;
  std::shared_ptr<AudioClip> aud_AllNotebooks;
  std::shared_ptr<AudioClip> aud_Teleport;
  Ref<SceneObject> principal;
  Ref<SceneObject> crafters;
  Ref<SceneObject> playtime;
  Ref<PlaytimeScript> playtimeScript;
  Ref<SceneObject> gottaSweep;
  Ref<SceneObject> bully;
  Ref<SceneObject> firstPrize;
  Ref<FirstPrizeScript> firstPrizeScript;
  Ref<SceneObject> quarter;
  Ref<AudioSource> tutorVelko;
  Ref<RectTransform> boots;
  std::string mode;
  int notebooks = 0;
  int failedNotebooks = 0;
  bool spoopMode = false;
  bool finaleMode = false;
  bool debugMode = false;
  bool mouseLocked = false;
  int exitsReached = 0;
  int itemSelected = 0;
  // Fixed at five, so that a scene cannot author an inventory of another size.
  std::array<int, 5> item{};
  std::array<Ref<RawImage>, 5> itemSlot{};
  std::vector<std::string> itemNames = {"item.0", "item.1", "item.2", "item.3", "item.4",  "item.5",
                                        "item.6", "item.7", "item.8", "item.9", "item.10", "item.11"};  // text keys
  Ref<Text> itemText;
  std::vector<std::shared_ptr<Texture>> itemTextures = std::vector<std::shared_ptr<Texture>>(10);
  Ref<SceneObject> bsodaSpray;
  Ref<SceneObject> alarmClock;
  Ref<Text> notebookCount;
  Ref<SceneObject> pauseMenu;
  Ref<SceneObject> pauseOptions;  // the options screen the pause menu opens; none in a scene without
  Ref<SceneObject> highScoreText;
  // Where the endless high score is kept: a school variant keeps its own.
  std::string highScoreKey = "HighBooks";  // Normal's; the other difficulties keep theirs beside it
  Ref<SceneObject> warning;
  Ref<SceneObject> reticle;
  Ref<RectTransform> itemSelect;
  std::array<int, 5> itemSelectOffset{};
  std::string GameOverScene;
  std::shared_ptr<AudioClip> aud_Soda;
  std::shared_ptr<AudioClip> aud_Spray;
  std::shared_ptr<AudioClip> aud_buzz;
  std::shared_ptr<AudioClip> aud_Hang;
  std::shared_ptr<AudioClip> aud_MachineLoop;
  std::shared_ptr<AudioClip> aud_Switch;
  Ref<AudioSource> schoolMusic;
  Ref<AudioSource> learnMusic;
  Ref<AudioSource> soundSource;
  Ref<TextFadeOut> fade;
  Ref<PostProcessLayer> PostEfectLayer;  // may be absent
  std::string sceneName;
  Ref<DefterHizArttirici> hizArttirici;
  bool karakterGelsinmi = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateNotebookCount();
  void CollectNotebook();
  void LockMouse();
  void UnlockMouse();
  void PauseGame();
  void UnpauseGame();
  // The options from the pause menu, and back to it (the player then takes the options up).
  void OpenPauseOptions();
  void ClosePauseOptions();
  void ExitGame();
  void DelZimrotan();
  void ActivateSpoopMode();
  void ActivateFinaleMode();
  void GetAngry(float value);
  void ActivateLearningGame();
  void DeactivateLearningGame(SceneObject* subject);
  void ExitReached();
  void Fliparoo();

  // Inventory
  void CollectItem(int item_ID);
  void UseItem();
  void ResetItem();
  void LoseItem(int id);
  void UpdateItemName();
  void IncreaseItemSelection();
  void DecreaseItemSelection();
  void UpdateItemSelection();

  // Item sequences, run on this component.
  Routine Teleporter();
  Routine BootAnimation();
  Routine OyuncuHizlandirma();
  void Teleport();

 private:
  // The collider the aiming ray hits; none when it hits nothing or there is no camera to aim with.
  Collider* Aimed() const;
  // The same, if the player stands within reach of its object.
  Collider* AimedWithinReach() const;
  // A copy of an item's template where the player stands, turned the way the camera looks; none
  // (and a log line) when the scene lacks the template or the camera.
  SceneObject* PlaceItem(const Ref<SceneObject>& itemTemplate, const char* what);
  // The door tagged "Door" that the aiming ray hits within reach.
  DoorScript* AimedDoor() const;
  // Plays the machine the quarter or the tape was used on.
  bool PlayMachine(Collider& machine);
  void UseScissors();
  void SetSlot(int slot, int itemId);
  // The scene's name for an item id; none for an id past the scene's list.
  std::string ItemName(int id) const;
  void HandleInput(InputManager& input);
  void MoveSelectionFrame();
  void GameOverCountdownStep();

  int cullingMask = 0;
  bool flipped = false;
  bool gamePaused = false;
  bool learningActive = false;
  float gameOverDelay = 0;
  bool buzzed = false;  // the game over's one buzz has been played
  Ref<AudioSource> audioDevice;
};

}  // namespace zudav
