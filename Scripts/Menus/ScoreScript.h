#pragma once
// After an endless game, shows how many notebooks it brought; a story game shows no score.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class SceneObject;
class Text;

class ScoreScript : public Component {
 public:
  Ref<SceneObject> scoreText;  // the score display, inactive in the scene
  Ref<Text> text;

  void Start() override;
};

}  // namespace zudav
