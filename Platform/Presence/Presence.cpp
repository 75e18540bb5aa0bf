/*
 * Passes each static call to the current engine's PresenceService, which owns the connection, the
 * lines and the listeners; an id from AddListener therefore has meaning only for the service that
 * gave it out.
 */
#include "Platform/Presence/Presence.h"

#include "Platform/Core/Engine.h"
#include "Platform/Presence/PresenceService.h"

namespace zudav {
namespace {
PresenceService& Service() { return Engine::Current().Get<PresenceService>(); }
}  // namespace

bool Presence::exists() { return Service().exists(); }
void Presence::SetDetails(const std::string& details) { Service().SetDetails(details); }
void Presence::SetState(const std::string& state) { Service().SetState(state); }
void Presence::SetApplicationId(const std::string& id) { Service().SetApplicationId(id); }
int Presence::AddListener(Listener listener) { return Service().AddListener(std::move(listener)); }
void Presence::RemoveListener(int id) { Service().RemoveListener(id); }

}  // namespace zudav
