#pragma once
// What both hospital scenes' text shrink does once its text is shown: bring the text to its natural
// size in a second, then after another second show the button back and free the cursor.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class Button;
class HospitalTalk;
class RectTransform;

class TextShrink : public Component {
 public:
  Ref<RectTransform> yaziTransform;
  Ref<Button> buton;  // its object starts inactive; may be unset

  void Start() override;

 protected:
  // The scene's controller, through which the cursor is freed; may be absent.
  virtual HospitalTalk* hospital() const { return nullptr; }

 private:
  Routine YaziTransformKuculme();

  float sure = 1;
  float gecenSure = 0;
  Vector3 baslangicBoyutu{1};
  Vector3 hedefBoyut{1};
};

}  // namespace zudav
