/*
 * Passes each PlayAudio call through a random draw, a check for a free audio source and a check
 * for an empty list, then moves this object to the wander target and plays a random clip there.
 */
#include "Scripts/Effects/AmbienceScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void AmbienceScript::PlayAudio() {
  // Only draws up to 0.5 round to 0, and 0.5 out of 49 is 1 in 98.
  if (math::RoundToInt(Random::Range(0.0f, 49.0f)) != 0) return;
  if (audioDevice->isPlaying() || sounds.empty()) return;
  transform().SetPosition(aiLocation->transform().position());
  // The empty check above keeps size() - 1 from wrapping round.
  const int k = math::RoundToInt(Random::Range(0.0f, static_cast<float>(sounds.size() - 1)));
  audioDevice->PlayOneShot(sounds[k]);
}

ZUDAV_REGISTER(AmbienceScript) {
  Register<AmbienceScript>("AmbienceScript")
      .Field("aiLocation", &AmbienceScript::aiLocation).Required()
      .Field("sounds", &AmbienceScript::sounds)
      .Field("audioDevice", &AmbienceScript::audioDevice).Required()
      .Operation("PlayAudio", &AmbienceScript::PlayAudio);
}

}  // namespace zudav
