/*
 * Turns a left click that passes the notebook aim test into a collected notebook: the notebook is
 * hidden, the controller counts it and the learning game is shown. Start must have found the
 * controller and the player by name first, and what it finds replaces the values set in the scene.
 */
#include "Scripts/GameFlow/EndlessNotebookScript.h"

#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/GameFlow/NotebookAim.h"

namespace zudav {

void EndlessNotebookScript::Start() {
  gc = FindObject("Game Controller")->GetComponent<GameControllerScript>();
  player = FindObject("Player");
}

// Collectable at any time scale, unlike the ordinary notebook.
void EndlessNotebookScript::Update() {
  if (!Input::GetMouseButtonDown(0) || !AimedAtNotebook(*player, transform(), openingDistance)) return;
  gameObject().SetActive(false);
  // Counted before the learning game is shown, so the total is already the new one when it opens.
  gc->CollectNotebook();
  learningGame->SetActive(true);
}

ZUDAV_REGISTER(EndlessNotebookScript) {
  Register<EndlessNotebookScript>("EndlessNotebookScript")
      .Field("openingDistance", &EndlessNotebookScript::openingDistance)
      .Field("gc", &EndlessNotebookScript::gc).Required()
      .Field("player", &EndlessNotebookScript::player)
      .Field("learningGame", &EndlessNotebookScript::learningGame).Required();
}

}  // namespace zudav
