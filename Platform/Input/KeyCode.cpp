/*
 * Maps key codes to names and back from one table, which the preprocessor builds out of
 * KeyCodes.def. Lookup by code is a binary search, while lookup by name goes through a hash map.
 */
#include "Platform/Input/KeyCode.h"

#include <algorithm>
#include <unordered_map>

namespace zudav {
namespace {

constexpr KeyCodeEntry kTable[] = {
#define ZUDAV_KEY(name, code) {KeyCode::name, #name},
#include "Platform/Input/KeyCodes.def"
#undef ZUDAV_KEY
};

// Built on the first call and kept from then on. Its keys view the table's string literals, which
// last as long as the program, so no text is copied.
const std::unordered_map<std::string_view, KeyCode>& ByName() {
  static const auto byName = [] {
    std::unordered_map<std::string_view, KeyCode> map;
    for (const KeyCodeEntry& e : kTable) map.emplace(e.name, e.code);
    return map;
  }();
  return byName;
}

// The table is sorted by code and lists a code's shown name first, so the lower bound is it.
const KeyCodeEntry* FirstEntry(KeyCode key) {
  const auto* it = std::lower_bound(std::begin(kTable), std::end(kTable), key,
                                    [](const KeyCodeEntry& e, KeyCode k) { return e.code < k; });
  return it != std::end(kTable) && it->code == key ? it : nullptr;
}

}  // namespace

std::span<const KeyCodeEntry> AllKeyCodes() { return kTable; }

std::string KeyCodeName(KeyCode key) {
  const KeyCodeEntry* entry = FirstEntry(key);
  // A code without an entry becomes its digits, which KeyOf in SdlInputDevice.cpp relies on.
  return entry ? entry->name : std::to_string(static_cast<int32_t>(key));
}

bool IsKeyCode(int32_t code) { return FirstEntry(static_cast<KeyCode>(code)) != nullptr; }

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  auto it = ByName().find(name);
  if (it == ByName().end()) return std::nullopt;
  return it->second;
}

}  // namespace zudav
