#pragma once
// The chase pulse: while the teacher can chase, the view narrows in a beat every `maxCooldown`
// seconds and eases back, and the zoom blur is on.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Camera;
class VelkoScript;
class ZoomBlurEffect;

class PulsingScript : public Component {
 public:
  Ref<Camera> playerCamera;
  Ref<VelkoScript> velko;
  bool isPulsing = false;  // the teacher can chase; the countdown hides itself on it
  float maxCooldown = 0.54f;
  float defaultFOV = 120;
  float pulseFOV = 110;
  Ref<ZoomBlurEffect> zoomBlur;

  void Start() override;
  void Update() override;

 private:
  float cooldown = 0;
};

}  // namespace zudav
