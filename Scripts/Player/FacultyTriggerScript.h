#pragma once
// A faculty area: a player standing in it is guilty of "faculty" for as long, and a second after.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class BoxCollider;
class PlayerScript;

class FacultyTriggerScript : public Component {
 public:
  Ref<PlayerScript> ps;

  void Start() override;
  void OnTriggerStay(Collider& other) override;

 private:
  Ref<BoxCollider> hitBox;
};

}  // namespace zudav
