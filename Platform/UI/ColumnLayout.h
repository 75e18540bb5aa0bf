#pragma once
// Stacks the listed elements that show something in its own rectangle, the last at the bottom
// edge, each over the rectangle's width at the height the scene gave it and `spacing` units
// apart. When they need more height than the rectangle has, all of them shrink by one ratio (a
// text that fits its rectangle by `bestFit` then shrinks with it), down to `smallest`; past that
// the last entries wait, their graphics switched off, until there is room: list the most
// important first. Elements that show nothing (inactive, an empty or faded text) take no room.
// An entry may sit anywhere under the same canvas: it is placed in its own parent's rectangle.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Graphic;
class RectTransform;

class ColumnLayout : public Component {
 public:
  std::vector<Ref<RectTransform>> entries;
  float spacing = 8;
  float smallest = 0.5f;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void LayOut();
  // Whether an entry waits for room.
  bool Waiting(const RectTransform& entry) const;

 private:
  void Release();

  std::vector<float> heights_;  // each entry's height as the scene gave it
  std::vector<Ref<Graphic>> held_;  // graphics of waiting entries, switched off by the layout
  std::vector<const RectTransform*> waiting_;
};

}  // namespace zudav
