#pragma once
// Adds the endless high score to a text.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Text;

class EndlessTextScript : public Component {
 public:
  Ref<Text> text;

  void Start() override;
};

}  // namespace zudav
