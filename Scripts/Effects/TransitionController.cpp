/*
 * Waits for the game controller to enter spoopMode, then plays the music and starts a routine that
 * moves the camera's field of view and the ambient light to their end values. Update only pulls
 * the trigger, and isStarted keeps it from doing so twice; the routine then advances by itself,
 * one step a frame.
 */
#include "Scripts/Effects/TransitionController.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

void TransitionController::Update() {
  if (!gc->spoopMode || isStarted) return;
  isStarted = true;
  music->Play();
  StartRoutine(TransitionRoutine(1));
}

Routine TransitionController::TransitionRoutine(float duration) {
  elapsed = 0;
  // Start values are read when the routine begins, so the change sets out from whatever view and
  // light are current.
  startColor = RenderSettings::Current().ambientLight;
  startFOV = pCam->fieldOfView;
  targetColor = baseTargetColor;
  targetFOV = 145;
  while (elapsed < duration) {
    const float t = elapsed / duration;
    // With a start of 60 and a curve value of 0.5, the view is 60 + 0.5 * 85 = 102.5 degrees.
    pCam->fieldOfView = startFOV + math::Clamp01(fovCurve.Evaluate(t)) * (targetFOV - startFOV);
    RenderSettings::Current().ambientLight = startColor + math::Clamp01(t) * (targetColor - startColor);
    elapsed += Time::deltaTime;
    co_await NextFrame{};
  }
  // The loop ends without a step at t = 1, so the end values are set outright.
  pCam->fieldOfView = 145;
  RenderSettings::Current().ambientLight = targetColor;
}

ZUDAV_REGISTER(TransitionController) {
  Register<TransitionController>("TransitionController")
      .Field("music", &TransitionController::music).Required()
      .Field("gc", &TransitionController::gc).Required()
      .Field("isStarted", &TransitionController::isStarted)
      .Field("pCam", &TransitionController::pCam).Required()
      .Field("fovCurve", &TransitionController::fovCurve)
      .Field("baseTargetColor", &TransitionController::baseTargetColor);
}

}  // namespace zudav
