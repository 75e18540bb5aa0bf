/*
 * Reads both switches from the panel owner each frame and carries them out through that owner's
 * game controller, so no switch state is held here. A missing reference becomes a log line
 * instead.
 */
#include "Scripts/Debug/InfBsode.h"

#include "Platform/Core/Log.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Debug/DebugModeEnabler.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {
namespace {
constexpr int kBsoda = 4;
constexpr float kFullStamina = 100;
}  // namespace

void InfBsode::Update() {
  // DB is tested before DB->gc is read, and the message names whichever link is missing.
  if (!DB || !DB->gc) return ReportOnce(DB ? "the panel owner's game controller (DB.gc)" : "the panel owner (DB)");
  GameControllerScript& gc = *DB->gc;
  if (DB->infinityBsode) gc.CollectItem(kBsoda);
  if (!DB->infinityStamina) return;
  if (gc.player) gc.player->stamina = kFullStamina;
  else ReportOnce("the game controller's player");
}

// Once: the switches are applied every frame, and one line says all there is to say.
void InfBsode::ReportOnce(const std::string& missing) {
  if (reported) return;
  // Nothing clears this again, so a different reference that goes missing later is not logged.
  reported = true;
  Log::Error("InfBsode on \"" + name() + "\" cannot apply the debug switches: " + missing + " is not set");
}

ZUDAV_REGISTER(InfBsode) { Register<InfBsode>("InfBsode").Field("DB", &InfBsode::DB).Required(); }

}  // namespace zudav
