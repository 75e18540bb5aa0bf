#include "Scripts/GameFlow/KeyHints.h"

#include <algorithm>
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

// Each hint's text and the actions whose keys it names, in the order of its {0}, {1}.
struct Hint {
  const char* text;
  std::array<InputAction, 2> actions;
  int named;
};
constexpr std::array<Hint, 3> kHints = {{
    {"hint.useItem", {InputAction::UseItem}, 1},
    {"hint.chase", {InputAction::LookBehind, InputAction::Run}, 2},
    {"hint.stamina", {InputAction::Run}, 1},
}};

std::string KeysFor(InputAction action) {
  InputManager* input = InputManager::Instance();
  return input ? InputManager::KeysToDisplayString(input->KeysShownFor(action)) : "";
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
  const std::string words = h.named == 2 ? texts::Format(h.text, {KeysFor(h.actions[0]), KeysFor(h.actions[1])})
                                         : texts::Format(h.text, {KeysFor(h.actions[0])});
  ShowOnce(kShown[hint], words, *text, *fade);
}

ZUDAV_REGISTER(KeyHints) {
  Register<KeyHints>("KeyHints")
      .Field("gc", &KeyHints::gc).Required()
      .Field("stamina", &KeyHints::stamina)
      .Field("text", &KeyHints::text).Required()
      .Field("fade", &KeyHints::fade).Required();
}

}  // namespace zudav
