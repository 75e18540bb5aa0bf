#pragma once
// Key codes: one 32-bit number per key, mouse button and gamepad button, with the names that
// scripts, stored bindings and on-screen texts use.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zudav {

enum class KeyCode : int32_t {
#define ZUDAV_KEY(name, code) name = code,
#include "Platform/Input/KeyCodes.def"
#undef ZUDAV_KEY
};

struct KeyCodeEntry {
  KeyCode code;
  const char* name;
};

// Every name of the table in ascending order of code; a code with several names appears once per name.
std::span<const KeyCodeEntry> AllKeyCodes();

// The name a key code shows: its first name in the table (309 and 310 show RightMeta and LeftMeta),
// or its decimal digits when the table has none.
std::string KeyCodeName(KeyCode key);
// Whether the table has a key with this number.
bool IsKeyCode(int32_t code);
// Any of the table's names, exactly as written there.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

inline constexpr int kMouseButtonCount = 7;
// Mouse button n (0 left, 1 right, 2 middle, 3..6 extra) as a key code.
constexpr KeyCode MouseButtonKey(int button) { return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button); }

}  // namespace zudav
