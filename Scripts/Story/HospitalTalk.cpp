#include "Scripts/Story/HospitalTalk.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

Routine HospitalTalk::Konusma(float beforeVoice, float voiceToReveal) {
  co_await WaitSeconds(beforeVoice);
  doktorSesi->Play();
  co_await WaitSeconds(voiceToReveal);
  kahretsin->SetActive(true);
}

}  // namespace zudav
