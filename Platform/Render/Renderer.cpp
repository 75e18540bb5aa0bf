/*
 * Enters a renderer into the RenderWorld while it is enabled, and exposes its visibility to
 * serialization as a field that can be read but throws when written.
 */
#include "Platform/Render/Renderer.h"

#include "Platform/Core/Engine.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void Renderer::OnEnable() { Engine::Current().Get<RenderWorld>().Add(*this); }

void Renderer::OnDisable() {
  // Present resets only listed renderers, so the flag must be cleared here or it would stay true
  // while disabled.
  visible_.value = false;
  Engine::Current().Get<RenderWorld>().Remove(*this);
}

ZUDAV_REGISTER(Renderer) {
  Registry::Add(ComponentType::Of<Renderer>(), "Renderer")
      .fields.push_back(FieldInfo{"isVisible",
                                  [](Component&, const Json&, ReadContext&) { throw FieldError("isVisible is read-only"); },
                                  [](const Component& c) { return Json(static_cast<const Renderer&>(c).isVisible()); },
                                  nullptr});
}

}  // namespace zudav
