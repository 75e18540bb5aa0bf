#pragma once
// The options' choice of language: one toggle per language, in the order of language::All(). A
// toggle turned on for another language stores it and loads the scene again, so every text on
// every screen is made anew in that language; the reloaded menu opens the options screen again,
// where the player made the change.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class SceneObject;
class Toggle;

class LanguageOption : public Component {
 public:
  std::vector<Ref<Toggle>> toggles;
  Ref<SceneObject> options;

  void Start() override;
  void Update() override;
};

}  // namespace zudav
