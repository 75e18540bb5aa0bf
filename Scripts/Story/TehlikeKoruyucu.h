#pragma once
// The invisible shield: every five seconds it switches on (the characters steer round it) or off,
// and its status text says which.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class NavObstacle;
class Text;

class TehlikeKoruyucu : public Component {
 public:
  Ref<NavObstacle> kalkan;
  Ref<Text> dedektor;

  void Start() override;

 private:
  Routine KalkanAcma();
};

}  // namespace zudav
