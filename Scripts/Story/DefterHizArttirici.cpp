/*
 * Multiplies three speeds by fixed factors on each call of its one operation, unless its switch is
 * off.
 */
#include "Scripts/Story/DefterHizArttirici.h"

#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {

void DefterHizArttirici::HizArttir() {
  if (!arttirabilirmi) return;
  // The factors compound: a walking speed of 10 becomes 10.9 after one call and 11.881 after two.
  ps->walkSpeed *= 1.09f;
  ps->runSpeed *= 1.095f;
  velko->speed *= 1.1f;
}

ZUDAV_REGISTER(DefterHizArttirici) {
  Register<DefterHizArttirici>("DefterHizArttirici")
      .Field("ps", &DefterHizArttirici::ps).Required()
      .Field("velko", &DefterHizArttirici::velko).Required()
      .Field("arttirabilirmi", &DefterHizArttirici::arttirabilirmi)
      .Operation("HizArttir", &DefterHizArttirici::HizArttir);
}

}  // namespace zudav
