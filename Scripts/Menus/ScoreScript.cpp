/*
 * Reads the game mode and the book count from the preference store at start and fills in the score
 * display from them.
 */
#include "Scripts/Menus/ScoreScript.h"

#include <string>

#include "Platform/Core/SceneObject.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

void ScoreScript::Start() {
  // Any mode but "endless" leaves the display as the scene has it.
  if (Prefs::GetString("CurrentMode") != "endless") return;
  scoreText->SetActive(true);
  text->text = texts::Format("results.score", {std::to_string(Prefs::GetInt("CurrentBooks"))});
}

ZUDAV_REGISTER(ScoreScript) {
  Register<ScoreScript>("ScoreScript")
      .Field("scoreText", &ScoreScript::scoreText).Required()
      .Field("text", &ScoreScript::text).Required();
}

}  // namespace zudav
