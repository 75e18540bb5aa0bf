#pragma once
// A text field that brings up no on-screen keyboard on a touch device.
#include "Platform/UI/InputField.h"

namespace zudav {

class NoKeyboardScript : public InputField {
 public:
  void Start() override;
};

}  // namespace zudav
