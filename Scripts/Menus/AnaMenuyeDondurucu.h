#pragma once
// Back to the main menu ("ana menüye döndürücü").
#include "Platform/Core/Component.h"

namespace zudav {

class AnaMenuyeDondurucu : public Component {
 public:
  void Tiklama();
};

}  // namespace zudav
