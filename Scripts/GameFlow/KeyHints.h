#pragma once
// Teaches the keys a new player does not guess, each once per profile and at the moment it first
// matters: the first item taken (how to use it), the first chase (look behind, run), the first
// time the stamina runs low (stop running to rest). The words are in the player's language and
// name the keys as they are bound now. A hint that comes while another shows waits for it to fade.
#include <array>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class GameControllerScript;
class StaminaBarWarning;
class Text;
class TextFadeOut;

class KeyHints : public Component {
 public:
  Ref<GameControllerScript> gc;
  Ref<StaminaBarWarning> stamina;
  Ref<Text> text;
  Ref<TextFadeOut> fade;

  // The preference keys that remember a hint was shown, by hint.
  static constexpr std::array<const char*, 3> kShown = {"HintUseItemShown", "HintChaseShown", "HintStaminaShown"};

  void Update() override;

 private:
  bool Matters(size_t hint) const;
  void Show(size_t hint);

  std::array<bool, 3> noticed_{};
  std::vector<size_t> waiting_;
};

}  // namespace zudav
