/*
 * Play shows the used machine, starts its clip and begins velko's deaf period. From then on Update
 * ties the clip to the time scale frame by frame, using the AudioSource that Start found.
 */
#include "Scripts/World/TapePlayerScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"

namespace zudav {
namespace {
constexpr float kDeafSeconds = 30;
}

void TapePlayerScript::Start() {
  audioDevice = GetComponent<AudioSource>();
  if (!audioDevice) Log::Error("TapePlayerScript on \"" + gameObject().name + "\" has no AudioSource: it plays nothing");
}

void TapePlayerScript::Update() {
  if (!audioDevice) return;
  // UnPause is called on each running frame with deaf time left, not just when the game resumes,
  // so no paused flag has to be kept here.
  if (audioDevice->isPlaying() && Time::timeScale == 0) audioDevice->Pause();
  else if (Time::timeScale > 0 && velko && velko->antiHearingTime > 0) audioDevice->UnPause();
}

void TapePlayerScript::Play() {
  sprite->sprite = closedSprite;
  if (audioDevice) audioDevice->Play();
  // The deafening does not depend on the audio: it starts even if no AudioSource was found.
  if (velko && velko->isActiveAndEnabled()) velko->ActivateAntiHearing(kDeafSeconds);
}

ZUDAV_REGISTER(TapePlayerScript) {
  Register<TapePlayerScript>("TapePlayerScript")
      .Field("closedSprite", &TapePlayerScript::closedSprite).Required()
      .Field("sprite", &TapePlayerScript::sprite).Required()
      .Field("velko", &TapePlayerScript::velko)
      .Operation("Play", &TapePlayerScript::Play);
}

}  // namespace zudav
