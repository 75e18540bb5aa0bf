#include "Scripts/Effects/SeizureBillboard.h"

#include "Platform/Core/Random.h"
#include "Platform/Render/Camera.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void SeizureBillboard::Update() {
  // Looked up every frame: the trembling follows whichever camera is the main one now.
  Camera* camera = Camera::main();
  if (!camera) return;
  const Transform& view = camera->transform();
  transform().LookAt(transform().position() + view.forward(), view.up());
  const float x = Random::Range(0.0f, seizureIntensity);
  const float y = Random::Range(0.0f, seizureIntensity);
  transform().SetRotation(transform().rotation() * math::Euler(x, y, 0));
}

ZUDAV_REGISTER(SeizureBillboard) {
  Register<SeizureBillboard>("SeizureBillboard").Field("seizureIntensity", &SeizureBillboard::seizureIntensity);
}

}  // namespace zudav
