#pragma once
// A faculty area: a player standing in it is guilty of "faculty" for as long, and a second after.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class PlayerScript;

class FacultyTriggerScript : public Component {
 public:
  Ref<PlayerScript> ps;

  void OnTriggerStay(Collider& other) override;
};

}  // namespace zudav
