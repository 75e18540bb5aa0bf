#pragma once
// A one-line text box. Selecting it starts editing: letters, digits, space, '.', ',' and '-' typed
// on the keyboard are added (Shift for capitals), Backspace takes the last character away, and each
// change runs `onValueChanged`. Return, or losing the selection, ends the edit and runs `onEndEdit`
// with the text. `textComponent` shows the text.
#include <string>

#include "Platform/Core/EventList.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/Text.h"

namespace zudav {

class InputField : public Selectable, public IUpdateSelectedHandler {
 public:
  std::string text;
  // Which on-screen keyboard a touch device brings up (0 the default); a value outside the known
  // kinds, such as -1, brings up none.
  int keyboardType = 0;
  int characterLimit = 0;  // 0: no limit
  Ref<Text> textComponent;
  EventList onValueChanged;
  EventList onEndEdit;

  bool isFocused() const { return focused_; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void LateUpdate() override;

 private:
  void EndEdit();
  bool focused_ = false;
};

}  // namespace zudav
