/*
 * Carries out the debug panel's button presses, each of which acts on state held elsewhere. The
 * two switches flip flags on the panel owner, while the other actions go through that owner to its
 * game controller. Both lookups return null after logging, so a button with a missing reference
 * does nothing beyond its log line.
 */
#include "Scripts/Debug/DebugModeButton.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Debug/DebugModeEnabler.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/GameFlow/NotebookScript.h"

namespace zudav {
namespace {
constexpr int kBsoda = 4;
constexpr int kStoryNotebooks = 30;
}  // namespace

// `action` completes the logged sentence, so pass a bare verb phrase: "give a soda" reads "cannot
// give a soda: it has no panel owner (DB)".
DebugModeEnabler* DebugModeButton::Owner(const char* action) const {
  if (!DB) Log::Error(std::string("DebugModeButton on \"") + name() + "\" cannot " + action + ": it has no panel owner (DB)");
  return DB.get();
}

GameControllerScript* DebugModeButton::Controller(const char* action) const {
  DebugModeEnabler* owner = Owner(action);
  // Owner has already logged this case, so a failed press leaves one line, not two.
  if (!owner) return nullptr;
  if (!owner->gc)
    Log::Error(std::string("DebugModeButton on \"") + name() + "\" cannot " + action +
               ": the panel owner has no game controller (gc)");
  return owner->gc.get();
}

void DebugModeButton::CollectBsode() {
  if (GameControllerScript* gc = Controller("give a soda")) gc->CollectItem(kBsoda);
}

void DebugModeButton::InfinityBsode() {
  if (DebugModeEnabler* owner = Owner("switch endless sodas")) owner->infinityBsode = !owner->infinityBsode;
}

void DebugModeButton::InfinityStamina() {
  if (DebugModeEnabler* owner = Owner("switch endless stamina")) owner->infinityStamina = !owner->infinityStamina;
}

void DebugModeButton::DeleteZimrotan() {
  if (GameControllerScript* gc = Controller("remove the teacher")) gc->DelZimrotan();
}

// Leaves the school as the way to the last notebook would: the chase begun (the third notebook's
// doing, which closes the exits that the finale opens), the notebooks taken, then the count.
void DebugModeButton::StartFinaleBtn() {
  GameControllerScript* gc = Controller("start the finale");
  // Once the finale is on, another press changes nothing.
  if (!gc || gc->finaleMode) return;
  if (!gc->spoopMode) gc->ActivateSpoopMode();
  for (NotebookScript* notebook : FindObjectsOfType<NotebookScript>())
    if (notebook->up) notebook->PutAway();
  // Assigned, not added: with 7 already collected the count still becomes 30, not 37. It must be
  // set before the update call below.
  gc->notebooks = kStoryNotebooks;
  gc->UpdateNotebookCount();
}

ZUDAV_REGISTER(DebugModeButton) {
  Register<DebugModeButton>("DebugModeButton")
      .Field("DB", &DebugModeButton::DB)
      .Required()
      .Operation("CollectBsode", &DebugModeButton::CollectBsode)
      .Operation("InfinityBsode", &DebugModeButton::InfinityBsode)
      .Operation("InfinityStamina", &DebugModeButton::InfinityStamina)
      .Operation("DeleteZimrotan", &DebugModeButton::DeleteZimrotan)
      .Operation("StartFinaleBtn", &DebugModeButton::StartFinaleBtn);
}

}  // namespace zudav
