#include "Scripts/Menus/ScreenButton.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Button.h"

namespace zudav {

void ScreenButton::Start() {
  button = GetComponent<Button>();
  // The handler holds a reference, not the component: it does nothing once this is gone.
  button->onClick.AddListener([self = Ref<ScreenButton>(this)](const nlohmann::json&) {
    if (self && self->screen) self->screen->SetActive(self->shows_);
  });
}

ZUDAV_REGISTER(ScreenButton) { Register<ScreenButton>("ScreenButton").Field("screen", &ScreenButton::screen); }

}  // namespace zudav
