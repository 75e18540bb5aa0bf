/*
 * Keeps the choice in Application::showLogConsole rather than in the component, so Start can bring
 * a newly loaded console in line with it and F3 changes the two together.
 */
#include "Scripts/Debug/LogConsoleSwitch.h"

#include "Platform/Core/Application.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void LogConsoleSwitch::Start() {
  if (console) console->SetActive(Application::showLogConsole);
}

void LogConsoleSwitch::Update() {
  if (!Input::GetKeyDown(KeyCode::F3)) return;
  Application::showLogConsole = !Application::showLogConsole;
  if (console) console->SetActive(Application::showLogConsole);
}

ZUDAV_REGISTER(LogConsoleSwitch) {
  Register<LogConsoleSwitch>("LogConsoleSwitch").Field("console", &LogConsoleSwitch::console).Required();
}

}  // namespace zudav
