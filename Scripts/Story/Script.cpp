/*
 * The trigger starts the sound and sets a flag; Update then waits for silence and quits.
 */
#include "Scripts/Story/Script.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void Script::OnTriggerEnter(Collider& other) {
  if (other.gameObject().name != "Player" || played) return;
  audioDevice->Play();
  played = true;
}

void Script::Update() {
  // Without the flag, the silence before the sound would count as its end and close the game at
  // once.
  if (!played || audioDevice->isPlaying()) return;
  Application::Quit();
  Log::Info("The game is closed.");
}

ZUDAV_REGISTER(Script) { Register<Script>("Script").Field("audioDevice", &Script::audioDevice).Required(); }

}  // namespace zudav
