#pragma once
// What the two hospital scenes share: the doctor's voice after a pause, then the text revealed.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Serialization/Registry.h"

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

// Registers a controller with the fields both share, under the same scene-file names.
template <class T>
TypeRegistration<T> RegisterHospitalTalk(const std::string& name) {
  auto r = Register<T>(name);
  r.template Field<Ref<AudioSource>>("doktorSesi", &T::doktorSesi)
      .template Field<Ref<CursorControllerScript>>("cursorController", &T::cursorController)
      .template Field<Ref<SceneObject>>("kahretsin", &T::kahretsin);
  return r;
}

}  // namespace zudav
