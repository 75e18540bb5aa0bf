#include "Scripts/Story/HastaneSahneKontrolcusu.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Player/CursorControllerScript.h"

namespace zudav {

void HastaneSahneKontrolcusu::Start() { StartRoutine(Konusma(1.75f, 7)); }

ZUDAV_REGISTER(HastaneSahneKontrolcusu) {
  RegisterHospitalTalk<HastaneSahneKontrolcusu>("HastaneSahneKontrolcusu");
}

}  // namespace zudav
