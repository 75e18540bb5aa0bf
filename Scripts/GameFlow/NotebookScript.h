#pragma once
// A notebook of either mode: collected by aiming and clicking; in endless mode it rises again once
// the player has stayed away long enough.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class AudioSource;
class GameControllerScript;
class VelkoScript;

class NotebookScript : public Component {
 public:
  float openingDistance = 0;
  Ref<GameControllerScript> gc;
  Ref<VelkoScript> bsc;
  float respawnTime = 0;
  bool up = true;
  Ref<SceneObject> player;
  Ref<SceneObject> learningGame;  // template
  Ref<AudioSource> audioDevice;

  void Start() override;
  void Update() override;
  // Taken away as a click takes it: sunk below the floor, to rise again only in endless mode.
  void PutAway();
};

}  // namespace zudav
