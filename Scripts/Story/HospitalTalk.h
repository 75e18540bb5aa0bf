#pragma once
// What the two hospital scenes share: the doctor's voice after a pause, then the text revealed.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class AudioSource;
class CursorControllerScript;
class SceneObject;

class HospitalTalk : public Component {
 public:
  Ref<AudioSource> doktorSesi;
  Ref<CursorControllerScript> cursorController;  // freed by the scene's text shrink
  Ref<SceneObject> kahretsin;                    // inactive until the talk is over

 protected:
  Routine Konusma(float beforeVoice, float voiceToReveal);
};

}  // namespace zudav
