#pragma once
// The teacher's warning voice at a school door, early in the game.
#include <memory>

#include "Platform/Core/Component.h"

namespace zudav {

class AudioClip;
class AudioSource;
class GameControllerScript;

class NeedMoreScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<AudioSource> audioDevice;
  std::shared_ptr<AudioClip> velkoDoor;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zudav
