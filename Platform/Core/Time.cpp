/*
 * Restores the shared frame clock to the same values that its field initialisers in the header
 * give.
 */
#include "Platform/Core/Time.h"

namespace zudav {

void Time::Reset() {
  deltaTime = 0;
  unscaledDeltaTime = 0;
  timeScale = 1;
  fixedDeltaTime = 0.02f;
  maximumDeltaTime = 1.0f / 3.0f;
  time = 0;
  unscaledTime = 0;
  realtimeSinceStartup = 0;
  frameCount = 0;
  inFixedStep = false;
}

}  // namespace zudav
