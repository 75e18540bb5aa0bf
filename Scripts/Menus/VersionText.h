#pragma once
// Shows the game's version in a text, so that a screenshot of the menu says which build it was.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Text;

class VersionText : public Component {
 public:
  Ref<Text> text;

  void Start() override;
};

}  // namespace zudav
