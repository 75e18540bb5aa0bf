#pragma once
// Underlines a text and takes the underline off again (a menu entry under the pointer).
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Text;

class TextUnderliner : public Component {
 public:
  Ref<Text> text;

  void Underline();
  void Ununderline();
};

}  // namespace zudav
