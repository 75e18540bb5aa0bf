#pragma once
// A button's web link, opened in the desktop's browser.
#include <string>

#include "Platform/Core/Component.h"

namespace zudav {

class SocialMediaScript : public Component {
 public:
  std::string Link;

  void OpenLink();
};

}  // namespace zudav
