/*
 * Starts the inherited talk with its own delays: voice at 1.75 s, text at 8.75 s.
 */
#include "Scripts/Story/HastaneSahneKontrolcusu.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

void HastaneSahneKontrolcusu::Start() { StartRoutine(Konusma(1.75f, 7)); }

ZUDAV_REGISTER(HastaneSahneKontrolcusu) {
  Register<HastaneSahneKontrolcusu>("HastaneSahneKontrolcusu").Inherits<HospitalTalk>();
}

}  // namespace zudav
