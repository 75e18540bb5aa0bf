#pragma once
// Goes to the secret scene.
#include "Platform/Core/Component.h"

namespace zudav {

class SecretScript : public Component {
 public:
  void LoadScene();
};

}  // namespace zudav
