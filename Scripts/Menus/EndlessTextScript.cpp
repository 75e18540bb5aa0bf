#include "Scripts/Menus/EndlessTextScript.h"

#include <string>

#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"

namespace zudav {

void EndlessTextScript::Start() {
  text->text += "\nHigh Score: " + std::to_string(Prefs::GetInt(highScoreKey)) + " Notebooks";
}

ZUDAV_REGISTER(EndlessTextScript) {
  Register<EndlessTextScript>("EndlessTextScript")
      .Field("text", &EndlessTextScript::text)
      .Required()
      .Field("highScoreKey", &EndlessTextScript::highScoreKey);
}

}  // namespace zudav
