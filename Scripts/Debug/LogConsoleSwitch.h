#pragma once
// Shows and hides the log console with F3. The choice holds for the rest of the run, so the console
// stays as it was when the next scene loads; --console starts with it shown.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class LogConsoleSwitch : public Component {
 public:
  Ref<SceneObject> console;  // the console's texts (and its warning sound, silent while hidden)

  void Start() override;
  void Update() override;
};

}  // namespace zudav
