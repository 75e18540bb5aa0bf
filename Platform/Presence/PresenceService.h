#pragma once
// The engine's presence facility behind the Presence functions: the connection, the two lines and
// the listeners. It connects on first use, polls the socket at the end of every frame and, while
// the service is absent, tries again every few seconds of real time.
#include <map>
#include <string>

#include "Platform/Core/Subsystem.h"
#include "Platform/Presence/DiscordIpc.h"
#include "Platform/Presence/Presence.h"

namespace zudav {

class PresenceService : public Subsystem {
 public:
  static constexpr float kRetrySeconds = 5;

  bool exists();
  void SetDetails(const std::string& details);
  void SetState(const std::string& state);
  void SetApplicationId(const std::string& id);
  int AddListener(Presence::Listener listener);
  void RemoveListener(int id);

  void EndFrame(float realDt) override;

 private:
  std::string ApplicationId() const;
  void TryConnect();
  void Changed();

  DiscordIpc ipc_;
  std::string applicationId_;
  std::string details_;
  std::string state_;
  bool tried_ = false;
  float retryIn_ = 0;
  std::map<int, Presence::Listener> listeners_;
  int nextListener_ = 1;
};

}  // namespace zudav
