#include "Scripts/Menus/StartButton.h"

#include "Platform/Core/World.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void StartButton::StartGame() {
  // Not saved to disk here: the loaded scene's game controller reads it from the store.
  Prefs::SetString("CurrentMode", currentMode == Mode::Endless ? "endless" : "story");
  SceneManager::LoadSceneAsync(LoadScene);
}

ZUDAV_REGISTER(StartButton) {
  Register<StartButton>("StartButton")
      .Field("currentMode", &StartButton::currentMode)
      .Field("LoadScene", &StartButton::LoadScene)
      .Operation("StartGame", &StartButton::StartGame);
}

}  // namespace zudav
