#include "Scripts/Effects/PulsingScript.h"

#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/Effects/ZoomBlurEffect.h"

namespace zudav {

void PulsingScript::Start() {
  if (playerCamera) playerCamera->fieldOfView = defaultFOV;
  cooldown = maxCooldown;
}

void PulsingScript::Update() {
  zoomBlur->enabled = isPulsing;  // last frame's decision: the blur follows the pulse a frame late
  if (!velko || !playerCamera) return;
  isPulsing = velko->canChase;
  if (cooldown > 0) cooldown -= Time::deltaTime;
  float& fov = playerCamera->fieldOfView;
  if (isPulsing && cooldown <= 0) {
    fov = pulseFOV;
    cooldown = maxCooldown;
  }
  // Eases back only a narrowed view: the transition's wider one is left to the next beat.
  if (fov < defaultFOV) {
    fov += (defaultFOV - fov) * math::Clamp01(10 * Time::deltaTime);
    if (defaultFOV - fov < 0.05f) fov = defaultFOV;
  }
}

ZUDAV_REGISTER(PulsingScript) {
  Register<PulsingScript>("PulsingScript")
      .Field("playerCamera", &PulsingScript::playerCamera)
      .Field("velko", &PulsingScript::velko)
      .Field("isPulsing", &PulsingScript::isPulsing)
      .Field("maxCooldown", &PulsingScript::maxCooldown)
      .Field("defaultFOV", &PulsingScript::defaultFOV)
      .Field("pulseFOV", &PulsingScript::pulseFOV)
      .Field("zoomBlur", &PulsingScript::zoomBlur).Required();
}

}  // namespace zudav
