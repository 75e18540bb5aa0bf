/*
 * Play swaps the machine's sprite, starts a randomly chosen clip and reports the sound's position
 * to velko. Start looks up the AudioSource once and Play relies on the result, so without one the
 * machine still changes its look and is still heard.
 */
#include "Scripts/World/TapePlayerRecordingsScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"

namespace zudav {
namespace {
constexpr float kRecordingPriority = 4;
}

void TapePlayerRecordingsScript::Start() {
  audioDevice = GetComponent<AudioSource>();
  if (!audioDevice)
    Log::Error("TapePlayerRecordingsScript on \"" + gameObject().name + "\" has no AudioSource: it plays nothing");
}

void TapePlayerRecordingsScript::Play() {
  sprite->sprite = closedSprite;
  // A continuous draw rounded half-to-even: the first and the last recording are half as likely.
  audVal = math::RoundToInt(Random::Range(0.0f, 4.0f));
  // The rounded draw gives 0 to 4 (3.6 becomes 4), exactly the slots of the five-entry array. A
  // wider range would index past its end.
  if (audioDevice) audioDevice->PlayOneShot(recordings[audVal]);
  // A disabled velko is passed over.
  if (velko && velko->isActiveAndEnabled()) velko->Hear(transform().position(), kRecordingPriority);
}

ZUDAV_REGISTER(TapePlayerRecordingsScript) {
  Register<TapePlayerRecordingsScript>("TapePlayerRecordingsScript")
      .Field("closedSprite", &TapePlayerRecordingsScript::closedSprite).Required()
      .Field("sprite", &TapePlayerRecordingsScript::sprite).Required()
      .Field("recordings", &TapePlayerRecordingsScript::recordings)
      .Field("velko", &TapePlayerRecordingsScript::velko)
      .Operation("Play", &TapePlayerRecordingsScript::Play);
}

}  // namespace zudav
