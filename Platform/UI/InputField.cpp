/*
 * Edits `text` from the keyboard while the field is focused. Selecting an interactable field gives
 * it the focus, OnUpdateSelected applies the keys of each frame, and EndEdit drops the focus and
 * reports the text. LateUpdate copies `text` to the visible component every time, so a value set
 * directly by other code is shown as well.
 */
#include "Platform/UI/InputField.h"

#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {
namespace {

// The character a key types, or 0.
char Typed(KeyCode key, bool shift) {
  // Key codes are used as character codes: with Shift, 'c' becomes 99 - 97 + 65 = 67, which is
  // 'C'.
  const int code = static_cast<int>(key);
  if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z))
    return static_cast<char>(shift ? code - 'a' + 'A' : code);
  if (code >= static_cast<int>(KeyCode::Alpha0) && code <= static_cast<int>(KeyCode::Alpha9)) return static_cast<char>(code);
  if (key == KeyCode::Space || key == KeyCode::Period || key == KeyCode::Comma || key == KeyCode::Minus)
    return static_cast<char>(code);
  return 0;
}

void DropLastCharacter(std::string& text) {
  // Removes a whole UTF-8 character: for "aé", three bytes, `end` steps back from 3 to 2 and the
  // text is cut to 1. An empty text stays empty.
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;  // UTF-8 continuation bytes
  text.resize(end > 0 ? end - 1 : 0);
}

size_t CharacterCount(const std::string& text) {
  size_t n = 0;
  // Counts the bytes that begin a character, so "aé" is 2 and the limit holds for characters, not
  // bytes.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

void InputField::OnSelect() {
  if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
  // After Return the focus is already gone, so losing the selection later does not report the same
  // edit twice.
  if (focused_) EndEdit();
}

void InputField::EndEdit() {
  // Cleared before the listeners run: one that changes the selection leads to OnDeselect, which
  // would otherwise end the edit again.
  focused_ = false;
  onEndEdit.Invoke(text);
}

void InputField::OnUpdateSelected() {
  if (!focused_ || !IsInteractable()) return;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    EndEdit();
    return;
  }
  const std::string before = text;
  const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  if (Input::GetKeyDown(KeyCode::Backspace)) DropLastCharacter(text);
  for (const KeyCodeEntry& entry : AllKeyCodes()) {
    const char c = Typed(entry.code, shift);
    if (c && Input::GetKeyDown(entry.code) && (characterLimit <= 0 || CharacterCount(text) < static_cast<size_t>(characterLimit)))
      text += c;
  }
  // Compares the result, not the keys: several keys in one frame give one notification, and
  // Backspace on an empty text gives none.
  if (text != before) onValueChanged.Invoke(text);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (Text* shown = textComponent.get()) shown->text = text;
}

ZUDAV_REGISTER(InputField) {
  Register<InputField>("InputField")
      .Inherits<Selectable>()
      .Field("text", &InputField::text)
      .Field("keyboardType", &InputField::keyboardType)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("textComponent", &InputField::textComponent)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit);
}

}  // namespace zudav
