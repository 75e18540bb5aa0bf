#pragma once
// Shows one of its texts, chosen at random when the scene starts.
#include <string>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Text;

class MetinSecici : public Component {
 public:
  std::vector<std::string> yazi;  // text keys; empty: the text is left as authored
  Ref<Text> text;

  void Start() override;
};

}  // namespace zudav
