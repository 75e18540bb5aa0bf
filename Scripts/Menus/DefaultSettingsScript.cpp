#include "Scripts/Menus/DefaultSettingsScript.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Canvas.h"

namespace zudav {

void DefaultSettingsScript::Start() {
  if (Prefs::HasKey("OptionsSet")) return;
  options->SetActive(true);
  CloseOptions();
  canvas->enabled = false;
}

void DefaultSettingsScript::CloseOptions() { StartRoutine(CloseAtEndOfFrame()); }

Routine DefaultSettingsScript::CloseAtEndOfFrame() {
  // A screen activated during this frame's starts starts in the next frame: close it at the end of
  // that one, once its components have started and stored their values.
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  canvas->enabled = true;
  options->SetActive(false);
}

ZUDAV_REGISTER(DefaultSettingsScript) {
  Register<DefaultSettingsScript>("DefaultSettingsScript")
      .Field("options", &DefaultSettingsScript::options).Required()
      .Field("canvas", &DefaultSettingsScript::canvas).Required()
      .Operation("CloseOptions", &DefaultSettingsScript::CloseOptions);
}

}  // namespace zudav
