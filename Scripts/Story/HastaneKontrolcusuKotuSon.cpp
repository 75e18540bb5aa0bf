/*
 * Swaps the doctor's sprite, then starts the inherited talk with delays of its own.
 */
#include "Scripts/Story/HastaneKontrolcusuKotuSon.h"

#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void HastaneKontrolcusuKotuSon::Start() {
  doktorSprite->sprite = arkasinaDonuk;
  // The voice starts at 3 s and the text is revealed 1 s later, at 4 s.
  StartRoutine(Konusma(3, 1));
}

ZUDAV_REGISTER(HastaneKontrolcusuKotuSon) {
  Register<HastaneKontrolcusuKotuSon>("HastaneKontrolcusuKotuSon").Inherits<HospitalTalk>()
      .Field("doktorSprite", &HastaneKontrolcusuKotuSon::doktorSprite).Required()
      .Field("arkasinaDonuk", &HastaneKontrolcusuKotuSon::arkasinaDonuk);
}

}  // namespace zudav
