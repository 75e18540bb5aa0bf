#pragma once
// Teaches a first story game: the objective line when the school starts, and the finale's line
// when the exits open, each shown once per profile (remembered in the preference store) and faded
// out by `fade`.
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class GameControllerScript;
class Text;
class TextFadeOut;

class ObjectiveLines : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<Text> text;
  Ref<TextFadeOut> fade;
  std::string startLine;  // keys of the text table
  std::string finaleLine;

  // The preference keys that remember a line was shown.
  static constexpr const char* kStartShown = "ObjectiveStartShown";
  static constexpr const char* kFinaleShown = "ObjectiveFinaleShown";

  void Update() override;

 private:
  bool startDone_ = false;
  bool finaleDone_ = false;
};

}  // namespace zudav
