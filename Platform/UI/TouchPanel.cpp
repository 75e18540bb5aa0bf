#include "Platform/UI/TouchPanel.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {

void TouchPanel::LateUpdate() {
  const InputSystem& input = Engine::Current().Get<InputSystem>();
  const TouchControls& touch = input.touch();
  if (Canvas* canvas = GetComponent<Canvas>())
    canvas->enabled = touch.shown() && input.lockState == CursorLockMode::Locked;
  for (const Ref<RectTransform>& element : scaled)
    if (element) element->SetLocalScale(Vector3(touch.scale, touch.scale, 1));
  for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>()) g->color.w = touch.opacity;
}

ZUDAV_REGISTER(TouchPanel) { Register<TouchPanel>("TouchPanel").Field("scaled", &TouchPanel::scaled); }

}  // namespace zudav
