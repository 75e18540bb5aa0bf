#pragma once
// The detention countdown on the screen, while the office door is locked.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class DoorScript;
class Text;

class DetentionTextScript : public Component {
 public:
  Ref<DoorScript> door;  // the office door

  void Start() override;
  void Update() override;

 private:
  Ref<Text> text;
};

}  // namespace zudav
