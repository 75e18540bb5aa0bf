#include "Scripts/Story/TehlikeKoruyucu.h"

#include "Platform/Navigation/NavObstacle.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

void TehlikeKoruyucu::Start() { StartRoutine(KalkanAcma()); }

// The text turns green before the shield goes up and red only after it is down, so a green text
// never shows over a shield that is off.
Routine TehlikeKoruyucu::KalkanAcma() {
  for (;;) {
    co_await WaitSeconds(5);
    dedektor->text = texts::Get("hud.shield.on");
    dedektor->color = Color(0, 1, 0, 1);
    kalkan->enabled = true;
    co_await WaitSeconds(5);
    kalkan->enabled = false;
    dedektor->text = texts::Get("hud.shield.off");
    dedektor->color = Color(1, 0, 0, 1);
  }
}

ZUDAV_REGISTER(TehlikeKoruyucu) {
  Register<TehlikeKoruyucu>("TehlikeKoruyucu")
      .Field("kalkan", &TehlikeKoruyucu::kalkan).Required()
      .Field("dedektor", &TehlikeKoruyucu::dedektor).Required();
}

}  // namespace zudav
