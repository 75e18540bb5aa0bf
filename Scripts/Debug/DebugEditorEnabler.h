#pragma once
// Keeps the debug menu out of the game unless it was started for debugging (--debug): when the
// scene starts, the menu object stays active only then.
#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class DebugEditorEnabler : public Component {
 public:
  Ref<SceneObject> DebugMenu;

  void Start() override;

 private:
  bool debugmenuenable = false;
};

}  // namespace zudav
