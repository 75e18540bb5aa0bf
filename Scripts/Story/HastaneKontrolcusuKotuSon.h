#pragma once
// The hospital of the bad ending: the doctor has turned his back, and says little.
#include <memory>

#include "Scripts/Story/HospitalTalk.h"

namespace zudav {

class Sprite;
class SpriteRenderer;

class HastaneKontrolcusuKotuSon : public HospitalTalk {
 public:
  Ref<SpriteRenderer> doktorSprite;
  std::shared_ptr<Sprite> arkasinaDonuk;  // the doctor seen from behind, shown from the start

  void Start() override;
};

}  // namespace zudav
