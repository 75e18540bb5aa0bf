#include "Scripts/Menus/StartButton.h"

#include "Platform/Core/World.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {

void StartButton::StartGame() {
  // Not saved to disk here: the loaded scene's game controller reads it from the store.
  Prefs::SetString("CurrentMode", currentMode == Mode::Endless ? "endless" : "story");
  if (difficulty >= settings::kDifficulty.min && difficulty <= settings::kDifficulty.max)
    Prefs::SetInt(settings::kDifficulty.key, difficulty);
  SceneManager::LoadSceneAsync(LoadScene);
}

ZUDAV_REGISTER(StartButton) {
  Register<StartButton>("StartButton")
      .Field("currentMode", &StartButton::currentMode)
      .Field("LoadScene", &StartButton::LoadScene)
      .Field("difficulty", &StartButton::difficulty)
      .Operation("StartGame", &StartButton::StartGame);
}

}  // namespace zudav
