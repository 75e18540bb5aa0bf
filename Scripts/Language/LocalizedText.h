#pragma once
// Gives the Text beside it the text table's entry for `key` in the current language as its object
// first wakes. A change of language rebuilds the screen (LanguageOption), so once is enough.
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class LocalizedText : public Component {
 public:
  std::string key;

  void Awake() override;
};

}  // namespace zudav
