// Stored key bindings: each line of the input becomes one action's stored value, then the input
// manager loads them and reads its keys for a frame.
#include <sstream>

#include "Platform/Prefs/Prefs.h"
#include "Scripts/Input/InputManager.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  fuzz::FuzzEngine world;
  std::istringstream lines(fuzz::Text(data, size));
  std::string line;
  for (int i = 0; i < kInputActionCount && std::getline(lines, line); ++i)
    Prefs::SetString(InputManager::SavePrefix + InputActionName(static_cast<InputAction>(i)), line);
  auto scene = std::make_unique<Scene>("Fuzz");
  scene->CreateObject("Input").AddComponent<InputManager>();
  world.engine().ActivateScene(std::move(scene));
  world.engine().Step(1.0f / 60);
  return 0;
}
