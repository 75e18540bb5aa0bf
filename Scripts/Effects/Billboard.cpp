#include "Scripts/Effects/Billboard.h"

#include "Platform/Render/Camera.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void Billboard::Start() { m_Camera = Camera::main(); }

// Along the camera's direction rather than toward its position: sprites side by side stay in one
// plane, as a painted flat would.
void Billboard::LateUpdate() {
  if (!m_Camera) return;
  transform().LookAt(transform().position() + m_Camera->transform().forward(), math::kUp);
}

ZUDAV_REGISTER(Billboard) { Register<Billboard>("Billboard"); }

}  // namespace zudav
