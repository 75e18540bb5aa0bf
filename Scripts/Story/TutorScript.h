#pragma once
// A closing sequence: a sound, then a last screen, then the game closes (6.3 s after it starts).
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class AudioSource;
class SceneObject;

class TutorScript : public Component {
 public:
  Ref<AudioSource> audioDevice;
  Ref<SceneObject> canvas;  // hidden at the start, shown before the game closes

  void Start() override;

 private:
  Routine Kahretsin();
};

}  // namespace zudav
