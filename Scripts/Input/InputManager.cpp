/*
 * Turns keys, simulated keys and touch input into one held state per action, and keeps the
 * bindings behind them. The first query or Update of a frame swaps two state arrays and fills the
 * newer one; presses and releases are the difference between the two. Awake loads the bindings
 * from the preference store, and the methods that change them here also call BindMovementAxes so
 * that the movement axes follow. Modify and the two Clear methods do not store anything
 * themselves, so a caller must call Save afterwards.
 */
#include "Scripts/Input/InputManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/InputBindings.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A signed 32-bit decimal with optional white space around it and an optional sign.
std::optional<int32_t> ParseKeyCode(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // std::from_chars reads a minus sign but not a plus, so the plus is removed by hand. Without the
  // second test "+-5" would then be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached as well: "12x" stops at the x and is refused. Empty text and numbers
  // too large for 32 bits come back as errors.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The stored "{0},{1}" form of a binding; absent unless it has exactly two numbers, each a key's.
std::optional<InputBinding> ParseBinding(const std::string& stored) {
  const auto comma = stored.find(',');
  // Exactly one comma is allowed, so "1,2,3" is refused here, while "1," fails below on its empty
  // second half.
  if (comma == std::string::npos || stored.find(',', comma + 1) != std::string::npos) return std::nullopt;
  const auto primary = ParseKeyCode(std::string_view(stored).substr(0, comma));
  const auto secondary = ParseKeyCode(std::string_view(stored).substr(comma + 1));
  if (!primary || !secondary || !IsKeyCode(*primary) || !IsKeyCode(*secondary)) return std::nullopt;
  return InputBinding(static_cast<KeyCode>(*primary), static_cast<KeyCode>(*secondary));
}

// Must stay the inverse of ParseBinding. The numbers of the KeyCode enum are what is stored, so
// renumbering it would change the meaning of saved bindings.
std::string FormatBinding(const InputBinding& binding) {
  return std::to_string(static_cast<int32_t>(binding.primaryKey)) + "," +
         std::to_string(static_cast<int32_t>(binding.secondaryKey));
}

// The key contains the action's name, so a renamed action no longer finds its stored binding and
// gets its default.
std::string SaveKey(InputAction action) { return InputManager::SavePrefix + InputActionName(action); }

// The touch controls hold an action by a button of its name, and the stick holds the movement
// actions it leans towards: past half its travel, each within 67.5 degrees of its direction, so
// that it walks the eight ways keys do.
bool HeldByTouch(InputAction action) {
  if (Input::GetTouchButton(InputActionName(action))) return true;
  const Vector2 stick = Input::touchStick();
  // Also keeps a centred stick, whose length is 0, away from the normalization below.
  if (glm::length(stick) < 0.5f) return false;
  // A stick at (0.2, 0.8) becomes about (0.24, 0.97) and holds only MoveForward; one at (0.6, 0.6)
  // becomes about (0.71, 0.71) and holds MoveRight too.
  const Vector2 unit = glm::normalize(stick);
  constexpr float kLean = 0.38f;  // sin 22.5 degrees
  switch (action) {
    case InputAction::MoveForward: return unit.y > kLean;
    case InputAction::MoveBackward: return unit.y < -kLean;
    case InputAction::MoveRight: return unit.x > kLean;
    case InputAction::MoveLeft: return unit.x < -kLean;
    default: return false;
  }
}

}  // namespace

// A second manager destroys its own object and returns before it registers or loads, so the first
// one and its bindings stay in place.
void InputManager::Awake() {
  InputManager* existing = Instance();
  if (existing && existing != this) {
    Destroy(gameObject());
    return;
  }
  Singleton::Awake();
  DontDestroyOnLoad(gameObject());
  Load();
}

void InputManager::Update() { UpdateKeyStates(); }

template <class Visit>
void InputManager::ForEachKeyOf(InputAction action, Visit visit) const {
  // Visits the primary key, the secondary key and then, for a movement action, its arrow key. An
  // action with no entry in the map gets none of them, not even the arrow.
  const auto it = KeyboardMapping.find(action);
  if (it == KeyboardMapping.end()) return;
  for (KeyCode key : {it->second.primaryKey, it->second.secondaryKey})
    if (key != KeyCode::None) visit(key);
  const KeyCode arrow = ArrowOf(action);
  if (arrow == KeyCode::None) return;
  // The arrow is only a spare key: once any action has it bound, it is no longer added. With
  // UpArrow bound to Jump, MoveForward loses it; bound to MoveForward itself, it was already
  // visited above.
  for (const auto& [other, binding] : KeyboardMapping)
    if (binding.primaryKey == arrow || binding.secondaryKey == arrow) return;
  visit(arrow);
}

void InputManager::UpdateKeyStates() {
  // Several callers may ask in one frame. A second swap in the same frame would compare the frame
  // with itself and lose its presses and releases.
  if (updatedFrame_ == Time::frameCount) return;
  updatedFrame_ = Time::frameCount;
  latest_ = 1 - latest_;
  KeyStates& current = keyStates_[latest_];
  // This assignment also wipes what the reused array still held from two updates ago, so it has to
  // come before the keys are added.
  for (int i = 0; i < kInputActionCount; ++i) current[i] = HeldByTouch(static_cast<InputAction>(i));
  for (const auto& [action, binding] : KeyboardMapping) {
    const int index = static_cast<int>(action);
    // The map can be given an entry for a value outside 0 to 14, which has no state to write.
    if (index < 0 || index >= kInputActionCount) continue;
    bool held = current[index];
    ForEachKeyOf(action, [&](KeyCode key) { held = held || GetKeyState(key); });
    current[index] = held;
  }
  // Must follow the reading above, since it clears the simulated presses that were just counted.
  UpdateSimulatedKeys();
}

// Updates first, so the answer does not depend on whether this component's Update has run yet this
// frame. The action must be a real one, below Count, because its value is used as an index
// unchecked.
bool InputManager::GetActionKey(InputAction action) {
  UpdateKeyStates();
  return currentKeyStates()[static_cast<int>(action)];
}

// Works on the action, not the key: pressing a second key of an action that is already held gives
// no new press.
bool InputManager::GetActionKeyDown(InputAction action) {
  UpdateKeyStates();
  const int i = static_cast<int>(action);
  return currentKeyStates()[i] && !previousKeyStates()[i];
}

// True only once every key and touch control of the action has been let go.
bool InputManager::GetActionKeyUp(InputAction action) {
  UpdateKeyStates();
  const int i = static_cast<int>(action);
  return !currentKeyStates()[i] && previousKeyStates()[i];
}

// Counts for one update only. A caller that wants the key held must call this again before each
// update; a call made after this frame's update takes effect in the next one.
void InputManager::SimulateKey(KeyCode key) { simulatedKeys[key].currentFrame = true; }

bool InputManager::GetKeyState(KeyCode key) const {
  const auto it = simulatedKeys.find(key);
  if (it != simulatedKeys.end() && it->second.currentFrame) return true;
  return Input::GetKey(key);
}

// A pressed entry first loses its current flag, and the following update erases it unless
// SimulateKey set the flag again in between.
void InputManager::UpdateSimulatedKeys() {
  for (auto it = simulatedKeys.begin(); it != simulatedKeys.end();) {
    SimulatedKeyState& state = it->second;
    if (!state.currentFrame) {
      it = simulatedKeys.erase(it);
      continue;
    }
    state.previousFrame = true;
    state.currentFrame = false;
    ++it;
  }
}

// None means "leave this slot as it is"; emptying a slot takes ClearPrimaryKey or
// ClearSecondaryKey. An action without an entry gets one.
void InputManager::Modify(InputAction action, KeyCode newKey, KeyCode secondaryKey) {
  InputBinding& binding = KeyboardMapping[action];
  if (newKey != KeyCode::None) binding.primaryKey = newKey;
  if (secondaryKey != KeyCode::None) binding.secondaryKey = secondaryKey;
  BindMovementAxes();
}

void InputManager::ClearPrimaryKey(InputAction action) {
  const auto it = KeyboardMapping.find(action);
  if (it != KeyboardMapping.end()) it->second.primaryKey = KeyCode::None;
  BindMovementAxes();
}

void InputManager::ClearSecondaryKey(InputAction action) {
  const auto it = KeyboardMapping.find(action);
  if (it != KeyboardMapping.end()) it->second.secondaryKey = KeyCode::None;
  BindMovementAxes();
}

void InputManager::SetDefaults() {
  KeyboardMapping.clear();
  for (int i = 0; i < kInputActionCount; ++i) {
    const auto action = static_cast<InputAction>(i);
    KeyboardMapping[action] = GetDefaultBinding(action);
  }
  BindMovementAxes();
  Save();
}

void InputManager::Save() {
  for (const auto& [action, binding] : KeyboardMapping) Prefs::SetString(SaveKey(action), FormatBinding(binding));
  Prefs::Save();
}

// Each action ends up with a binding: the stored one if it can be read, otherwise the default. A
// missing preference is normal and passes silently, while unreadable ones are gathered into a
// single warning.
void InputManager::Load() {
  KeyboardMapping.clear();
  std::string unreadable;
  for (int i = 0; i < kInputActionCount; ++i) {
    const auto action = static_cast<InputAction>(i);
    std::optional<InputBinding> stored;
    if (Prefs::HasKey(SaveKey(action))) {
      stored = ParseBinding(Prefs::GetString(SaveKey(action)));
      if (!stored) unreadable += (unreadable.empty() ? "" : ", ") + std::string(InputActionName(action));
    }
    KeyboardMapping[action] = stored.value_or(GetDefaultBinding(action));
  }
  if (!unreadable.empty()) Log::Warning("Controls: the stored keys of " + unreadable + " cannot be read; their default keys apply");
  BindMovementAxes();
}

std::vector<KeyCode> InputManager::KeysOf(InputAction action) const {
  std::vector<KeyCode> keys;
  ForEachKeyOf(action, [&](KeyCode key) { keys.push_back(key); });
  return keys;
}

KeyCode InputManager::ArrowOf(InputAction action) {
  switch (action) {
    case InputAction::MoveLeft: return KeyCode::LeftArrow;
    case InputAction::MoveRight: return KeyCode::RightArrow;
    case InputAction::MoveForward: return KeyCode::UpArrow;
    case InputAction::MoveBackward: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}

// Must run after each change to the map, whichever action changed, because binding an arrow key to
// any action takes it away from the movement action that was using it.
void InputManager::BindMovementAxes() const {
  Input::BindAxisKeys(InputAxis::Forward, KeysOf(InputAction::MoveForward), KeysOf(InputAction::MoveBackward));
  Input::BindAxisKeys(InputAxis::Strafe, KeysOf(InputAction::MoveRight), KeysOf(InputAction::MoveLeft));
}

const std::map<InputAction, InputBinding>& InputManager::Mappings() {
  // An empty map means nothing was loaded yet, since Load and SetDefaults both fill in all the
  // actions. This lets a caller ask before Awake has run.
  if (KeyboardMapping.empty()) Load();
  return KeyboardMapping;
}

InputBinding InputManager::GetDefaultBinding(InputAction action) {
  switch (action) {
    case InputAction::MoveLeft: return {KeyCode::A, KeyCode::None};
    case InputAction::MoveRight: return {KeyCode::D, KeyCode::None};
    case InputAction::MoveForward: return {KeyCode::W, KeyCode::None};
    case InputAction::MoveBackward: return {KeyCode::S, KeyCode::None};
    case InputAction::Interact: return {KeyCode::None, KeyCode::Mouse0};
    case InputAction::UseItem: return {KeyCode::None, KeyCode::Mouse1};
    case InputAction::Slot0: return {KeyCode::Alpha1, KeyCode::None};
    case InputAction::Slot1: return {KeyCode::Alpha2, KeyCode::None};
    case InputAction::Slot2: return {KeyCode::Alpha3, KeyCode::None};
    case InputAction::Slot3: return {KeyCode::Alpha4, KeyCode::None};
    case InputAction::Slot4: return {KeyCode::Alpha5, KeyCode::None};
    case InputAction::Run: return {KeyCode::LeftShift, KeyCode::None};
    // LookBehind and Jump share Space; nothing here requires a key to belong to one action only.
    case InputAction::LookBehind: return {KeyCode::Space, KeyCode::None};
    case InputAction::Jump: return {KeyCode::Space, KeyCode::None};
    case InputAction::PauseOrCancel: return {KeyCode::Escape, KeyCode::None};
    default: return {KeyCode::None, KeyCode::None};
  }
}

std::string InputManager::KeyCodeToDisplayString(KeyCode key) {
  switch (key) {
    case KeyCode::None: return "";
    case KeyCode::Escape: return "ESC";
    case KeyCode::Mouse0: return texts::Get("keys.mouse0");
    case KeyCode::Mouse1: return texts::Get("keys.mouse1");
    case KeyCode::Mouse2: return texts::Get("keys.mouse2");
    default: break;
  }
  // The digit is the distance from Alpha0, so Alpha3 gives "3".
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
    return std::to_string(static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0));
  const std::string name = KeyCodeName(key);
  // A name in the text table takes precedence over the key code's own name.
  return texts::Has("keys." + name) ? texts::Get("keys." + name) : name;
}

namespace {

// The keys of the named button that the game reads beside an action.
std::span<const KeyCode> AlsoReadKeys(InputAction action) {
  switch (action) {
    case InputAction::Interact: return ButtonKeys(InputButton::Fire1);
    case InputAction::UseItem: return ButtonKeys(InputButton::Fire2);
    case InputAction::Run: return ButtonKeys(InputButton::Run);
    default: return {};
  }
}

}  // namespace

std::vector<KeyCode> InputManager::KeysShownFor(InputAction action) {
  // Called for its side effect of loading the map if it is still empty; KeysOf alone would find
  // nothing.
  Mappings();
  std::vector<KeyCode> keys = KeysOf(action);
  for (KeyCode key : AlsoReadKeys(action))
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  return keys;
}

std::string InputManager::KeysToDisplayString(const std::vector<KeyCode>& keys) {
  std::string out;
  for (KeyCode key : keys) out += (out.empty() ? "" : " / ") + KeyCodeToDisplayString(key);
  return out;
}

// Names a single key: the primary, else the secondary, else the action's own name when both slots
// are empty or the map has no entry. The added arrow keys are not considered.
std::string InputManager::ConvertInputActionToString(InputAction action) const {
  const auto it = KeyboardMapping.find(action);
  if (it != KeyboardMapping.end()) {
    if (it->second.primaryKey != KeyCode::None) return KeyCodeToDisplayString(it->second.primaryKey);
    if (it->second.secondaryKey != KeyCode::None) return KeyCodeToDisplayString(it->second.secondaryKey);
  }
  return InputActionName(action);
}

ZUDAV_REGISTER(InputManager) {
  Register<InputManager>("InputManager")
      .Operation("SetDefaults", &InputManager::SetDefaults)
      .Operation("Save", &InputManager::Save)
      .Operation("Load", &InputManager::Load);
}

}  // namespace zudav
