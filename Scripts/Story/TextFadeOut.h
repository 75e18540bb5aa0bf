#pragma once
// The notebook message: invisible until a notebook is collected, then flashes up and fades.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace zudav {

class Text;

class TextFadeOut : public Component {
 public:
  Ref<Text> text;  // the Text on this object when unset
  float fadeDuration = 2;

  void Start() override;
  // Starts one fade and returns at once; fades may overlap.
  void FadeOut();

 private:
  Routine Fade();
  void SetAlpha(float alpha);

  Color originalColor{0};
};

}  // namespace zudav
