#pragma once
#include "Platform/Core/Component.h"

namespace zudav {

class CursorControllerScript : public Component {
 public:
  void LockCursor();    // locked to the screen centre and hidden
  void UnlockCursor();  // free and shown
};

}  // namespace zudav
