#include "Scripts/Characters/FirstPrizeSpriteScript.h"

#include <cmath>

#include "Platform/Core/SceneObject.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/OwnComponent.h"

namespace zudav {

void FirstPrizeSpriteScript::Awake() {
  sprite = OwnComponent<SpriteRenderer>(*this, "FirstPrizeSpriteScript", "SpriteRenderer");
}

void FirstPrizeSpriteScript::Update() {
  const Vector3 c = cam->transform().position(), b = body->transform().position();
  // Counter-clockwise from +x as seen from above, while the robot's heading runs clockwise from +z:
  // the sum is the side of the robot that faces the camera.
  angleF = glm::degrees(std::atan2(c.z - b.z, c.x - b.x));
  if (angleF < 0) angleF += 360;
  angleF += body->transform().eulerAngles().y;
  angle = ViewFor(angleF);
  sprite->sprite = sprites[angle];
}

int FirstPrizeSpriteScript::ViewFor(float viewingAngle) {
  const int view = math::RoundToInt(viewingAngle / 22.5f) % 16;
  return view < 0 ? view + 16 : view;
}

ZUDAV_REGISTER(FirstPrizeSpriteScript) {
  Register<FirstPrizeSpriteScript>("FirstPrizeSpriteScript")
      .Field("angle", &FirstPrizeSpriteScript::angle)
      .Field("angleF", &FirstPrizeSpriteScript::angleF)
      .Field("cam", &FirstPrizeSpriteScript::cam).Required()
      .Field("body", &FirstPrizeSpriteScript::body).Required()
      .Field("sprites", &FirstPrizeSpriteScript::sprites);
}

}  // namespace zudav
