/*
 * Looks up one high score as its object starts and adds the formatted line to a text.
 */
#include "Scripts/Menus/EndlessTextScript.h"

#include <string>

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Language/TextTable.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {

void EndlessTextScript::Start() {
  // Appends to what the scene already put in the text, so running this twice would show the score
  // twice.
  text->text += texts::Format("menu.highScore", {std::to_string(settings::HighScore(settings::HighScoreKey(highScoreKey)))});
}

ZUDAV_REGISTER(EndlessTextScript) {
  Register<EndlessTextScript>("EndlessTextScript")
      .Field("text", &EndlessTextScript::text)
      .Required()
      .Field("highScoreKey", &EndlessTextScript::highScoreKey);
}

}  // namespace zudav
