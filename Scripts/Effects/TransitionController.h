#pragma once
// The start of the chase, once a scene: its music, and over one second the view widens to 145
// degrees and the ambient light turns dark red.
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class AudioSource;
class Camera;
class GameControllerScript;

class TransitionController : public Component {
 public:
  Ref<AudioSource> music;
  Ref<GameControllerScript> gc;
  bool isStarted = false;
  Ref<Camera> pCam;
  AnimationCurve fovCurve;  // elapsed fraction to progress of the widening; the light goes linearly
  Color baseTargetColor{0.5f, 0, 0, 1};

  void Update() override;

 private:
  Routine TransitionRoutine(float duration);

  float elapsed = 0;
  Color startColor{1};
  float startFOV = 0;
  Color targetColor{1};
  float targetFOV = 145;
};

}  // namespace zudav
