#pragma once
// A button that shows or hides a screen when clicked: the common part of BasicButtonScript (opens
// its screen) and BackButtonScript (closes it).
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Button;
class SceneObject;

class ScreenButton : public Component {
 public:
  Ref<SceneObject> screen;

  void Start() override;

 protected:
  explicit ScreenButton(bool shows) : shows_(shows) {}

 private:
  Ref<Button> button;
  bool shows_;
};

}  // namespace zudav
