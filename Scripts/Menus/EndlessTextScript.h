#pragma once
// Adds an endless high score to a text.
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Text;

class EndlessTextScript : public Component {
 public:
  Ref<Text> text;
  std::string highScoreKey = "HighBooks";  // the school variant's own, for its line (Normal's: see settings::HighScoreKey)

  void Start() override;
};

}  // namespace zudav
