/*
 * Watches for the moments at which three key hints become useful and shows the hints one at a time
 * on a shared text line. Each frame, Update queues the hints whose condition holds for the first
 * time, then shows the oldest one if the line is free. A hint is known by its index, which must
 * mean the same in kHints, kShown, noticed_ and the cases of Matters.
 */
#include "Scripts/GameFlow/KeyHints.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/GameFlow/ShownOnce.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Language/TextTable.h"
#include "Scripts/Player/StaminaBarWarning.h"
#include "Scripts/Story/TextFadeOut.h"

namespace zudav {

namespace {

// Each hint's text and the actions whose keys fill in its {0} and {1}.
struct Hint {
  const char* text;
  InputAction first;
  std::optional<InputAction> second;
};
constexpr std::array<Hint, 3> kHints = {{
    {"hint.useItem", InputAction::UseItem, std::nullopt},
    {"hint.chase", InputAction::LookBehind, InputAction::Run},
    {"hint.stamina", InputAction::Run, std::nullopt},
}};

std::string KeysFor(std::optional<InputAction> action) {
  InputManager* input = InputManager::Instance();
  // A hint without a second action gets an empty string for {1}, as does any key while there is no
  // input manager.
  return input && action ? InputManager::KeysToDisplayString(input->KeysShownFor(*action)) : "";
}

}  // namespace

bool KeyHints::Matters(size_t hint) const {
  switch (hint) {
    case 0: return std::any_of(gc->item.begin(), gc->item.end(), [](int item) { return item != 0; });
    case 1: return gc->spoopMode;
    default: return stamina && stamina->Warning();
  }
}

void KeyHints::Update() {
  for (size_t hint = 0; hint < kHints.size(); ++hint)
    if (!noticed_[hint] && Matters(hint)) {
      // Marked when queued, not when shown, or a lasting condition would queue the hint again
      // every frame.
      noticed_[hint] = true;
      waiting_.push_back(hint);
    }
  // The text is free once the last line has faded out.
  if (!waiting_.empty() && text->color.w <= 0) {
    Show(waiting_.front());
    waiting_.erase(waiting_.begin());
  }
}

void KeyHints::Show(size_t hint) {
  const Hint& h = kHints[hint];
  // The keys are looked up only now, so a binding changed while the hint waited is still named
  // correctly.
  ShowOnce(kShown[hint], texts::Format(h.text, {KeysFor(h.first), KeysFor(h.second)}), *text, *fade);
}

ZUDAV_REGISTER(KeyHints) {
  Register<KeyHints>("KeyHints")
      .Field("gc", &KeyHints::gc).Required()
      .Field("stamina", &KeyHints::stamina)
      .Field("text", &KeyHints::text).Required()
      .Field("fade", &KeyHints::fade).Required();
}

}  // namespace zudav
