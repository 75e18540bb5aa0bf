#pragma once
// The canvas of the on-screen touch controls: shown while the game is played by touch (the touch
// layer's controls show and the cursor is locked), its `scaled` elements sized and every graphic
// below it faded by the touch layer's scale and opacity.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class RectTransform;

class TouchPanel : public Component {
 public:
  std::vector<Ref<RectTransform>> scaled;

  void LateUpdate() override;
};

}  // namespace zudav
