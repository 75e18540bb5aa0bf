/*
 * Copies the application's debug flag to the menu object once, at Start; with no menu assigned it
 * only records the flag.
 */
#include "Scripts/Debug/DebugEditorEnabler.h"

#include "Platform/Core/Application.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void DebugEditorEnabler::Start() {
  debugmenuenable = Application::debugMode;
  if (DebugMenu) DebugMenu->SetActive(debugmenuenable);
}

ZUDAV_REGISTER(DebugEditorEnabler) {
  Register<DebugEditorEnabler>("DebugEditorEnabler").Field("DebugMenu", &DebugEditorEnabler::DebugMenu);
}

}  // namespace zudav
