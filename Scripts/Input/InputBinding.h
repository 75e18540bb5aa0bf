#pragma once
#include <cstdint>

namespace zudav {

enum class KeyCode : int32_t;  // Platform/Input/KeyCode.h; 0 is None

// The two keys that trigger one action; KeyCode{} (None) marks an empty slot.
struct InputBinding {
  KeyCode primaryKey{};
  KeyCode secondaryKey{};

  InputBinding() = default;
  InputBinding(KeyCode primary, KeyCode secondary) : primaryKey(primary), secondaryKey(secondary) {}
  bool operator==(const InputBinding&) const = default;
};

}  // namespace zudav
