/*
 * Keeps the presence connection going: the first exists call tries to connect, and from then on
 * EndFrame either polls the open connection or counts down to another try. The setters ask exists
 * first, so a line set without a client is dropped.
 */
#include "Platform/Presence/PresenceService.h"

#include <cstdlib>

namespace zudav {

std::string PresenceService::ApplicationId() const {
  if (!applicationId_.empty()) return applicationId_;
  const char* env = std::getenv("ZUDAV_DISCORD_APP_ID");
  return env ? env : "";
}

void PresenceService::TryConnect() {
  // Set whatever the outcome, even without an id, so exists does not search the sockets on every
  // call.
  tried_ = true;
  retryIn_ = kRetrySeconds;
  const std::string id = ApplicationId();
  if (id.empty()) return;
  if (ipc_.Open(id) && (!details_.empty() || !state_.empty())) ipc_.SetActivity(details_, state_);
}

bool PresenceService::exists() {
  if (!tried_) TryConnect();
  return ipc_.isOpen();
}

void PresenceService::SetDetails(const std::string& details) {
  if (!exists()) return;
  details_ = details;
  Changed();
}

void PresenceService::SetState(const std::string& state) {
  if (!exists()) return;
  state_ = state;
  Changed();
}

void PresenceService::Changed() {
  ipc_.SetActivity(details_, state_);
  for (auto& [id, listener] : listeners_) listener(details_, state_);
}

void PresenceService::SetApplicationId(const std::string& id) {
  applicationId_ = id;
  // The next exists call connects under the new id; until then EndFrame does nothing.
  ipc_.Close();
  tried_ = false;
}

int PresenceService::AddListener(Presence::Listener listener) {
  listeners_[nextListener_] = std::move(listener);
  return nextListener_++;
}

void PresenceService::RemoveListener(int id) { listeners_.erase(id); }

void PresenceService::EndFrame(float realDt) {
  if (ipc_.isOpen()) {
    // retryIn_ stands still while connected, so a dropped connection is followed by the full
    // kRetrySeconds of waiting.
    ipc_.Poll();
    return;
  }
  if (!tried_) return;  // nobody has asked for presence yet
  retryIn_ -= realDt;
  if (retryIn_ <= 0) TryConnect();
}

}  // namespace zudav
