#pragma once
// The hospital of the normal ending: the doctor speaks after a moment, and what he says is shown.
#include "Scripts/Story/HospitalTalk.h"

namespace zudav {

class HastaneSahneKontrolcusu : public HospitalTalk {
 public:
  void Start() override;
};

}  // namespace zudav
