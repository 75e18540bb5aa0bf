/*
 * Plays a voice clip whenever the player enters the trigger with 0 or 1 notebooks, and stays
 * silent from 2 on. No flag is kept, so entering again plays it again.
 */
#include "Scripts/GameFlow/NeedMoreScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

void NeedMoreScript::OnTriggerEnter(Collider& other) {
  if (gc->notebooks <= 1 && other.CompareTag("Player")) audioDevice->PlayOneShot(velkoDoor, 1);
}

ZUDAV_REGISTER(NeedMoreScript) {
  Register<NeedMoreScript>("NeedMoreScript")
      .Field("gc", &NeedMoreScript::gc).Required()
      .Field("audioDevice", &NeedMoreScript::audioDevice).Required()
      .Field("velkoDoor", &NeedMoreScript::velkoDoor);
}

}  // namespace zudav
