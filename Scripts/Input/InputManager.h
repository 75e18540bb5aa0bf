#pragma once
// Turns keys, mouse buttons and gamepad buttons into the game's actions, each bound to a primary
// and a secondary key; the arrow keys walk too, unless bound to an action. The single instance
// survives scene loads.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Input/InputAction.h"
#include "Scripts/Input/InputBinding.h"
#include "Scripts/Input/Singleton.h"

namespace zudav {

class InputManager : public Singleton<InputManager> {
 public:
  static inline const std::string SavePrefix = "InputBinding_";

  std::map<InputAction, InputBinding> KeyboardMapping;

  void Awake() override;
  void Update() override;

  // The states of this frame, whenever in the frame they are asked for.
  bool GetActionKey(InputAction action);
  bool GetActionKeyDown(InputAction action);
  bool GetActionKeyUp(InputAction action);
  // Counts the key as held in the next per-frame update only.
  void SimulateKey(KeyCode key);

  // A None key leaves its slot unchanged.
  void Modify(InputAction action, KeyCode newKey, KeyCode secondaryKey);
  void ClearPrimaryKey(InputAction action);
  void ClearSecondaryKey(InputAction action);
  void SetDefaults();
  void Save();
  void Load();
  const std::map<InputAction, InputBinding>& Mappings();
  // The keys an action answers to: its two slots and, for walking, the arrow of its direction
  // unless some action has that arrow bound.
  std::vector<KeyCode> KeysOf(InputAction action) const;

  // A key's name in the player's language ("Left Shift", "Sol Shift"); "" for none.
  static std::string KeyCodeToDisplayString(KeyCode key);
  // Every key the action answers to, as the controls menu and the hints name them: KeysOf, then the
  // keys of the named button the game reads beside it (Left Ctrl also takes and opens), each once.
  std::vector<KeyCode> KeysShownFor(InputAction action);
  // The names of the keys, joined by " / ".
  static std::string KeysToDisplayString(const std::vector<KeyCode>& keys);
  std::string ConvertInputActionToString(InputAction action) const;

 private:
  struct SimulatedKeyState {
    bool currentFrame = false;
    bool previousFrame = false;
  };
  using KeyStates = std::array<bool, kInputActionCount>;

  // The per-frame update, run by the first reader of the frame or else by Update: so every reader
  // of a frame sees that frame's states, whatever order the frame's updates run in.
  void UpdateKeyStates();
  bool GetKeyState(KeyCode key) const;
  void UpdateSimulatedKeys();
  static InputBinding GetDefaultBinding(InputAction action);
  static KeyCode ArrowOf(InputAction action);
  // Calls `visit` with each key of KeysOf, allocating nothing: it runs for every action every frame.
  template <class Visit>
  void ForEachKeyOf(InputAction action, Visit visit) const;
  // The "Forward" and "Strafe" axes (analog movement, menus) answer to the movement actions' keys.
  void BindMovementAxes() const;
  const KeyStates& currentKeyStates() const { return keyStates_[latest_]; }
  const KeyStates& previousKeyStates() const { return keyStates_[1 - latest_]; }

  std::map<KeyCode, SimulatedKeyState> simulatedKeys;
  // The latest and the previous update's states; swapped each update by flipping `latest_`.
  std::array<KeyStates, 2> keyStates_{};
  int latest_ = 0;
  uint64_t updatedFrame_ = ~uint64_t{0};
};

}  // namespace zudav
