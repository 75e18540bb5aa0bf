/*
 * Counts frame time down from 10 and asks the application to quit once nothing is left.
 */
#include "Scripts/Menus/YouWonScript.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void YouWonScript::Start() { delay = 10; }

void YouWonScript::Update() {
  delay -= Time::deltaTime;
  if (delay <= 0) Application::Quit();
}

ZUDAV_REGISTER(YouWonScript) { Register<YouWonScript>("YouWonScript"); }

}  // namespace zudav
