#pragma once
// Makes the player and the teacher a little faster with every collected notebook, where the
// scene switches it on.
#include "Platform/Core/Component.h"

namespace zudav {

class PlayerScript;
class VelkoScript;

class DefterHizArttirici : public Component {
 public:
  Ref<PlayerScript> ps;
  Ref<VelkoScript> velko;
  bool arttirabilirmi = false;

  void HizArttir();
};

}  // namespace zudav
