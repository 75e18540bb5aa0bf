#pragma once
// Now and then a sound of the school itself, from where a character has just decided to go.
#include <memory>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioClip;
class AudioSource;
class SceneObject;

class AmbienceScript : public Component {
 public:
  Ref<SceneObject> aiLocation;  // the wander target, just moved when PlayAudio is called
  std::vector<std::shared_ptr<AudioClip>> sounds;
  Ref<AudioSource> audioDevice;  // on this object, so that it moves with it

  // About one call in 98 plays a sound, and none while one still plays.
  void PlayAudio();
};

}  // namespace zudav
