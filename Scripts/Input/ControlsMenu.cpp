/*
 * Runs the rebinding dialog as a chain of steps over its panels. StartRebind records the action
 * and the kind of key and opens the confirmation, ConfirmRebind swaps that for the waiting panel,
 * and RebindSequence hands the key to the input manager and closes up. currentActionIndex and
 * isBindingMouseInput carry the choice from step to step. A row's index is both the InputAction
 * value and the position in the text lists, so those lists must follow the order of the enum.
 */
#include "Scripts/Input/ControlsMenu.h"

#include <cmath>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

namespace {

constexpr int32_t kRows = kInputActionCount + 1;  // the actions and Count, as the rows are counted

bool Shown(const Ref<SceneObject>& object) { return object && object->activeSelf(); }

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// An index outside the list or an empty reference gives an empty string, so the text lists may be
// shorter than the rows.
std::string TextOf(const std::vector<Ref<Text>>& texts, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < texts.size() && texts[i] ? texts[i]->text : std::string();
}

}  // namespace

// The order copied here is the order GetPressedInput tests, so of two keys pressed in the same
// frame the earlier one in this list wins.
void ControlsMenu::Awake() {
  for (const KeyCodeEntry& entry : AllKeyCodes()) allKeyCodes.push_back(entry.code);
}

void ControlsMenu::OnEnable() {
  if (!inputMan) inputMan = InputManager::Instance();
  if (!inputMan) {
    Log::Error("ControlsMenu: InputManager not found! Is it in the scene?");
    return;
  }
  Log::Info("ControlsMenu: InputManager found. Mappings count: " + std::to_string(inputMan->KeyboardMapping.size()));
  UpdateAllButtonTexts();
}

// Looks the manager up again, so a menu whose OnEnable found none still gets its texts if one
// exists by now.
void ControlsMenu::Start() {
  inputMan = InputManager::Instance();
  if (inputMan) UpdateAllButtonTexts();
}

void ControlsMenu::OnDisable() {
  if (inputMan) inputMan->Save();
}

void ControlsMenu::StartRebindKeyboard(int32_t action) { StartRebind(action, false); }

void ControlsMenu::StartRebindMouse(int32_t action) { StartRebind(action, true); }

// Does nothing while either rebind panel is open or when the action is no row. The confirmation
// shows the row's label, a blank line and the present keys of the column being changed.
void ControlsMenu::StartRebind(int32_t action, bool mouse) {
  if (Shown(panel) || Shown(confirmationPanel) || action < 0 || action >= kRows) return;
  currentActionIndex = action;
  isBindingMouseInput = mouse;
  Show(confirmationPanel, true);
  SetButtonsInteractable(false);
  if (confirmText)
    confirmText->text = TextOf(labelTexts, action) + "\n\n" + TextOf(mouse ? secondaryButtonTexts : buttonTexts, action);
}

void ControlsMenu::ConfirmRebind() {
  Show(confirmationPanel, false);
  Show(panel, true);
  // A wait still running is stopped first, so that two routines never count down and bind at once.
  if (rebindSequence) StopRoutine(rebindSequence);
  rebindSequence = StartRoutine(RebindSequence(5));
}

void ControlsMenu::CancelRebind() {
  Show(confirmationPanel, false);
  if (rebindSequence) StopRoutine(rebindSequence);
  rebindSequence = {};
  SetButtonsInteractable(true);
}

// Empties only the slot of the kind being rebound and leaves the action's other key alone.
// CancelRebind then serves as the way out, closing the confirmation and enabling the buttons.
void ControlsMenu::ResetKey() {
  if (inputMan) {
    const auto action = static_cast<InputAction>(currentActionIndex);
    if (isBindingMouseInput) inputMan->ClearSecondaryKey(action);
    else inputMan->ClearPrimaryKey(action);
    inputMan->Save();
  }
  UpdateAllButtonTexts();
  CancelRebind();
}

void ControlsMenu::ShowResetConfirmation() {
  Show(resetConfirmationPanel, true);
  SetButtonsInteractable(false);
}

void ControlsMenu::ConfirmReset() {
  Show(resetConfirmationPanel, false);
  ResetToDefaults();
  SetButtonsInteractable(true);
}

void ControlsMenu::CancelReset() {
  Show(resetConfirmationPanel, false);
  SetButtonsInteractable(true);
}

// Needs no Save of its own, because SetDefaults stores the bindings.
void ControlsMenu::ResetToDefaults() {
  SetButtonsInteractable(true);
  if (inputMan) inputMan->SetDefaults();
  UpdateAllButtonTexts();
}

// The key column names the bound key and every other key the action also answers to; the mouse
// column the bound mouse button and any other mouse button it answers to. Only the bound ones
// can be changed here.
void ControlsMenu::UpdateAllButtonTexts() {
  if (!inputMan) return;
  for (int32_t i = 0; i < static_cast<int32_t>(labelTexts.size()) && i < kRows; ++i) {
    const auto action = static_cast<InputAction>(i);
    auto it = inputMan->KeyboardMapping.find(action);
    // An action without a binding keeps whatever text its row already shows.
    if (it == inputMan->KeyboardMapping.end()) continue;
    std::vector<KeyCode> keys, mice;
    // The secondary key goes into the mouse column first, whatever kind of key it is, and is
    // skipped below so that it is not listed twice. With the default Interact binding, Mouse0
    // leads the mouse column and only the other keys are sorted by kind.
    if (it->second.secondaryKey != KeyCode::None) mice.push_back(it->second.secondaryKey);
    for (KeyCode key : inputMan->KeysShownFor(action))
      if (key != it->second.secondaryKey) (IsMouseKey(key) ? mice : keys).push_back(key);
    if (static_cast<size_t>(i) < buttonTexts.size() && buttonTexts[i])
      buttonTexts[i]->text = InputManager::KeysToDisplayString(keys);
    if (static_cast<size_t>(i) < secondaryButtonTexts.size() && secondaryButtonTexts[i])
      secondaryButtonTexts[i]->text = InputManager::KeysToDisplayString(mice);
  }
}

bool ControlsMenu::IsMouseKey(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse4; }

// Any key ends the wait, the wrong kind too (a key during a mouse rebind, a mouse button during a
// key rebind), so that it ends at once without binding anything instead of being ignored until the
// five seconds are up. The caller binds only the right kind.
std::optional<KeyCode> ControlsMenu::GetPressedInput() const {
  // During a mouse rebind the buttons are tested before the key list, so a mouse button wins over
  // a key pressed in the same frame.
  if (isBindingMouseInput)
    for (int n = 0; n <= 6; ++n)
      if (Input::GetMouseButtonDown(n)) return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + n);
  if (!Input::anyKeyDown()) return std::nullopt;
  for (KeyCode key : allKeyCodes)
    if (Input::GetKeyDown(key)) return key;
  return std::nullopt;
}

// No count is kept of who disabled the buttons: a single call with true enables them all again.
void ControlsMenu::SetButtonsInteractable(bool state) {
  for (const Ref<Button>& button : allButtons)
    if (button) button->interactable = state;
}

void ControlsMenu::ShowCounter(float remaining) {
  if (!counterText) return;
  const std::string action = TextOf(labelTexts, currentActionIndex);
  // The action's name fills two places of the text. The seconds are rounded up, so 4.2 left shows
  // 5 and the count does not reach 0 while time remains.
  counterText->text =
      texts::Format("controls.pressKey", {action, action, std::to_string(static_cast<int>(std::ceil(remaining)))});
}

// Waits for release first, then for a key or the end of the time. Both outcomes leave through the
// one closing branch, so the panel, the buttons and the stored keys are handled in one place.
Routine ControlsMenu::RebindSequence(float duration) {
  float remaining = duration;
  ShowCounter(remaining);
  // The click or button that confirmed the rebind is still down: wait until everything is let go.
  while (true) {
    // Read before the yield, so the loop ends one frame after the first frame with nothing held.
    // The countdown does not run during this wait.
    const bool held = Input::anyKey();
    co_await NextFrame{};
    if (!held) break;
  }
  while (true) {
    if (remaining <= 0) {
      Show(panel, false);
      // The routine clears its own handle, so a later ConfirmRebind or CancelRebind does not try
      // to stop one that has ended.
      rebindSequence = {};
      isBindingMouseInput = false;
      SetButtonsInteractable(true);
      if (inputMan) inputMan->Save();
      UpdateAllButtonTexts();
      co_return;
    }
    ShowCounter(remaining);
    if (const std::optional<KeyCode> key = GetPressedInput()) {
      if (inputMan) {
        const auto action = static_cast<InputAction>(currentActionIndex);
        // Modify leaves a slot alone when given None, so only the slot of the kind being rebound
        // changes.
        if (isBindingMouseInput && IsMouseKey(*key)) inputMan->Modify(action, KeyCode::None, *key);
        else if (!isBindingMouseInput && !IsMouseKey(*key)) inputMan->Modify(action, *key, KeyCode::None);
      }
      // Lets the time run out instead of closing here: a frame of 0.016 seconds takes 0.01 to
      // -0.006, and the next pass enters the closing branch. A shorter frame only adds another
      // pass or so.
      remaining = 0.01f;
    }
    remaining -= Time::unscaledDeltaTime;
    co_await NextFrame{};
  }
}

ZUDAV_REGISTER(ControlsMenu) {
  Register<ControlsMenu>("ControlsMenu")
      .Field("allButtons", &ControlsMenu::allButtons)
      .Field("buttonTexts", &ControlsMenu::buttonTexts)
      .Field("secondaryButtonTexts", &ControlsMenu::secondaryButtonTexts)
      .Field("labelTexts", &ControlsMenu::labelTexts)
      .Field("panel", &ControlsMenu::panel).Required()
      .Field("confirmationPanel", &ControlsMenu::confirmationPanel).Required()
      .Field("resetConfirmationPanel", &ControlsMenu::resetConfirmationPanel).Required()
      .Field("counterText", &ControlsMenu::counterText).Required()
      .Field("confirmText", &ControlsMenu::confirmText).Required()
      .Field("currentActionIndex", &ControlsMenu::currentActionIndex)
      .Operation("StartRebindKeyboard", &ControlsMenu::StartRebindKeyboard)
      .Operation("StartRebindMouse", &ControlsMenu::StartRebindMouse)
      .Operation("ConfirmRebind", &ControlsMenu::ConfirmRebind)
      .Operation("CancelRebind", &ControlsMenu::CancelRebind)
      .Operation("ResetKey", &ControlsMenu::ResetKey)
      .Operation("ShowResetConfirmation", &ControlsMenu::ShowResetConfirmation)
      .Operation("ConfirmReset", &ControlsMenu::ConfirmReset)
      .Operation("CancelReset", &ControlsMenu::CancelReset)
      .Operation("ResetToDefaults", &ControlsMenu::ResetToDefaults)
      .Operation("UpdateAllButtonTexts", &ControlsMenu::UpdateAllButtonTexts);
}

}  // namespace zudav
