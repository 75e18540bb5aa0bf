#pragma once
#include "Platform/Input/KeyCode.h"

namespace zudav {

// The two keys that trigger one action; None marks an empty slot.
struct InputBinding {
  KeyCode primaryKey = KeyCode::None;
  KeyCode secondaryKey = KeyCode::None;

  InputBinding() = default;
  InputBinding(KeyCode primary, KeyCode secondary) : primaryKey(primary), secondaryKey(secondary) {}
  bool operator==(const InputBinding&) const = default;
};

}  // namespace zudav
