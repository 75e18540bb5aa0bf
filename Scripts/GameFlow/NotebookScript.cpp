/*
 * Lets the player take a notebook, which counts it and opens a learning game, and in endless mode
 * brings it back later. A taken notebook is sunk below the floor rather than destroyed, so its
 * Update keeps running and can time the return. PutAway starts the state that the endless branch
 * of Update works off through respawnTime and up.
 */
#include "Scripts/GameFlow/NotebookScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/GameFlow/NotebookAim.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/LearningGame/MathGameScript.h"

namespace zudav {
namespace {
constexpr float kRespawnSeconds = 120;
constexpr float kRespawnDistance = 60;  // the respawn countdown waits while the player is this near
constexpr float kRisenHeight = 4;
constexpr float kSunkHeight = -20;

// Leaves x and z alone, so a notebook rises where it was taken.
void SetHeight(Transform& t, float y) {
  Vector3 p = t.position();
  p.y = y;
  t.SetPosition(p);
}
}  // namespace

// Without this, an endless game could raise the notebook and play its sound before anyone had
// taken it.
void NotebookScript::Start() { up = true; }

void NotebookScript::Update() {
  if (gc->mode == "endless") {
    if (respawnTime > 0) {
      // The distance includes height: for a player at height 4, a notebook sunk to -20 is 24
      // below, so the countdown runs from about 55 units away across the floor.
      if (math::Distance(transform().position(), player->transform().position()) > kRespawnDistance)
        respawnTime -= Time::deltaTime;
    } else if (!up) {
      SetHeight(transform(), kRisenHeight);
      up = true;
      audioDevice->Play();
    }
  }

  InputManager* input = InputManager::Instance();  // none once the application quits
  const bool clicked = (input && input->GetActionKey(InputAction::Interact)) || Input::GetButtonDown("Fire1");
  if (Time::timeScale == 0 || !clicked || !AimedAtNotebook(*player, transform(), openingDistance)) return;
  // Comes before the learning game is made, so the notebook is gone and counted even if none
  // opens.
  PutAway();
  gc->CollectNotebook();
  SceneObject& copy = Instantiate(*learningGame);
  MathGameScript* game = copy.GetComponent<MathGameScript>();
  if (!game) {
    // A template without its script (a modded prefab): the notebook counts, but no game can open.
    // A template lives in a scene of its own, named by its prefab's path.
    const Scene* from = learningGame->scene();
    Log::Error("Notebook: the learning game \"" + (from ? from->name() : learningGame->name) +
               "\" has no MathGameScript; none opens");
    Destroy(copy);
    return;
  }
  game->gc = gc;
  game->velkoScript = bsc;
  game->playerPosition = player->transform().position();
}

void NotebookScript::PutAway() {
  SetHeight(transform(), kSunkHeight);
  up = false;
  // Set in every mode, but only endless counts it down.
  respawnTime = kRespawnSeconds;
}

ZUDAV_REGISTER(NotebookScript) {
  Register<NotebookScript>("NotebookScript")
      .Field("openingDistance", &NotebookScript::openingDistance)
      .Field("gc", &NotebookScript::gc).Required()
      .Field("bsc", &NotebookScript::bsc)
      .Field("respawnTime", &NotebookScript::respawnTime)
      .Field("up", &NotebookScript::up)
      .Field("player", &NotebookScript::player).Required()
      .Field("learningGame", &NotebookScript::learningGame).Required()
      .Field("audioDevice", &NotebookScript::audioDevice).Required();
}

}  // namespace zudav
