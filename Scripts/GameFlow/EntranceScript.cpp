/*
 * Moves a wall 10 units down or up. Neither move checks where the wall stands, so the calls must
 * come in pairs: two Lowers in a row leave it 20 units down.
 */
#include "Scripts/GameFlow/EntranceScript.h"

#include "Platform/Render/MeshRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {
namespace {
constexpr Vector3 kStep{0, 10, 0};
}

void EntranceScript::Lower() {
  transform().Translate(-kStep);
  // The wall takes the map material only if it is lowered while the finale is on.
  if (gc->finaleMode) wall->material = map;
}

void EntranceScript::Raise() { transform().Translate(kStep); }

ZUDAV_REGISTER(EntranceScript) {
  Register<EntranceScript>("EntranceScript")
      .Field("gc", &EntranceScript::gc).Required()
      .Field("map", &EntranceScript::map)
      .Field("wall", &EntranceScript::wall).Required()
      .Operation("Lower", &EntranceScript::Lower)
      .Operation("Raise", &EntranceScript::Raise);
}

}  // namespace zudav
