/*
 * Times the voice and the reveal in one routine, which the derived controllers start with their
 * own delays.
 */
#include "Scripts/Story/HospitalTalk.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Player/CursorControllerScript.h"

namespace zudav {

Routine HospitalTalk::Konusma(float beforeVoice, float voiceToReveal) {
  co_await WaitSeconds(beforeVoice);
  doktorSesi->Play();
  // Counted from the start of the voice, not its end, so this delay has to be chosen to suit the
  // clip.
  co_await WaitSeconds(voiceToReveal);
  kahretsin->SetActive(true);
}

// Registered for the fields both hospital controllers share.
ZUDAV_REGISTER(HospitalTalk) {
  Register<HospitalTalk>("HospitalTalk")
      .Field("doktorSesi", &HospitalTalk::doktorSesi).Required()
      .Field("cursorController", &HospitalTalk::cursorController)
      .Field("kahretsin", &HospitalTalk::kahretsin).Required();
}

}  // namespace zudav
