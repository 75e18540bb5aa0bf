#pragma once
// A single-use notebook that opens a learning game already placed in the scene.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class GameControllerScript;

class EndlessNotebookScript : public Component {
 public:
  float openingDistance = 0;
  Ref<GameControllerScript> gc;
  Ref<SceneObject> player;
  Ref<SceneObject> learningGame;

  void Start() override;
  void Update() override;
};

}  // namespace zudav
