#pragma once
// Lays out the game's interface by the stored options when it starts: "UiSize" picks the canvas
// scaler's reference resolution (smaller is larger on screen), "UiHeight" raises the listed
// elements by an eighth (1) or a quarter (2) of the screen height, and those `halfRaised` by half
// as much: what sits in the room between the raised ones and the top stays in its middle.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class CanvasScaler;
class RectTransform;

class UiManager : public Component {
 public:
  Ref<CanvasScaler> normScaler;
  std::vector<Ref<RectTransform>> transforms;
  std::vector<Ref<RectTransform>> halfRaised;

  void Start() override;
};

}  // namespace zudav
