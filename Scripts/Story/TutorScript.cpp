/*
 * Runs the whole ending as one routine of timed steps that finishes by quitting.
 */
#include "Scripts/Story/TutorScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void TutorScript::Start() {
  StartRoutine(Kahretsin());
  // Hiding it after starting the routine is fine, since the routine first shows it at 1.3 + 1.3 =
  // 2.6 s.
  canvas->SetActive(false);
}

Routine TutorScript::Kahretsin() {
  co_await WaitSeconds(1.3);
  audioDevice->Play();
  co_await WaitSeconds(1.3);
  canvas->SetActive(true);
  co_await WaitSeconds(3.7);
  Application::Quit();
}

ZUDAV_REGISTER(TutorScript) {
  Register<TutorScript>("TutorScript").Field("audioDevice", &TutorScript::audioDevice).Required().Field("canvas", &TutorScript::canvas).Required();
}

}  // namespace zudav
