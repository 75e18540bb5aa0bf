#include "Scripts/Story/HastaneKontrolcusuKotuSon.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Player/CursorControllerScript.h"

namespace zudav {

void HastaneKontrolcusuKotuSon::Start() {
  doktorSprite->sprite = arkasinaDonuk;
  StartRoutine(Konusma(3, 1));
}

ZUDAV_REGISTER(HastaneKontrolcusuKotuSon) {
  RegisterHospitalTalk<HastaneKontrolcusuKotuSon>("HastaneKontrolcusuKotuSon")
      .Field("doktorSprite", &HastaneKontrolcusuKotuSon::doktorSprite)
      .Field("arkasinaDonuk", &HastaneKontrolcusuKotuSon::arkasinaDonuk);
}

}  // namespace zudav
