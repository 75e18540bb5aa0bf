#pragma once
// The controls menu: one row per action with its primary key (the keyboard button) and its
// secondary key (the mouse button). Rebinding asks for confirmation, then waits five seconds of
// real time for the new key; every change goes to the input manager, which stores it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Input/KeyCode.h"

namespace zudav {

class Button;
class InputManager;
class SceneObject;
class Text;

class ControlsMenu : public Component {
 public:
  std::vector<Ref<Button>> allButtons;
  std::vector<Ref<Text>> buttonTexts;
  std::vector<Ref<Text>> secondaryButtonTexts;
  std::vector<Ref<Text>> labelTexts;
  Ref<SceneObject> panel;
  Ref<SceneObject> confirmationPanel;
  Ref<SceneObject> resetConfirmationPanel;
  Ref<Text> counterText;
  Ref<Text> confirmText;
  int32_t currentActionIndex = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void StartRebindKeyboard(int32_t action);
  void StartRebindMouse(int32_t action);
  void ConfirmRebind();
  void CancelRebind();
  void ResetKey();
  void ShowResetConfirmation();
  void ConfirmReset();
  void CancelReset();
  void ResetToDefaults();
  void UpdateAllButtonTexts();

 private:
  static bool IsMouseKey(KeyCode key);
  std::optional<KeyCode> GetPressedInput() const;
  void SetButtonsInteractable(bool state);
  void StartRebind(int32_t action, bool mouse);
  void ShowCounter(float remaining);
  Routine RebindSequence(float duration);

  RoutineHandle rebindSequence;
  std::vector<KeyCode> allKeyCodes;
  bool isBindingMouseInput = false;
  Ref<InputManager> inputMan;
};

}  // namespace zudav
