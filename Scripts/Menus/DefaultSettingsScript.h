#pragma once
// On the first start of the menu (no options stored yet), runs the options screen unseen until
// its OptionsManager has stored the defaults; the canvas stays hidden meanwhile.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Canvas;
class SceneObject;

class DefaultSettingsScript : public Component {
 public:
  Ref<SceneObject> options;
  Ref<Canvas> canvas;

  void Start() override;
  // Closes the unseen options screen once it has run a frame.
  void CloseOptions();

 private:
  Routine CloseAtEndOfFrame();
};

}  // namespace zudav
