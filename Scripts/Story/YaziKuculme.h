#pragma once
// The text shrink of the normal ending's hospital.
#include "Scripts/Story/HastaneSahneKontrolcusu.h"
#include "Scripts/Story/TextShrink.h"

namespace zudav {

class YaziKuculme : public TextShrink {
 public:
  Ref<HastaneSahneKontrolcusu> hastaneSahne;  // may be unset

 protected:
  HospitalTalk* hospital() const override { return hastaneSahne.get(); }
};

}  // namespace zudav
