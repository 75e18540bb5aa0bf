#pragma once
// The text shrink of the bad ending's hospital.
#include "Scripts/Story/HastaneKontrolcusuKotuSon.h"
#include "Scripts/Story/TextShrink.h"

namespace zudav {

class YaziKuculmeKotu : public TextShrink {
 public:
  Ref<HastaneKontrolcusuKotuSon> hastaneSahne;  // may be unset

 protected:
  HospitalTalk* hospital() const override { return hastaneSahne.get(); }
};

}  // namespace zudav
