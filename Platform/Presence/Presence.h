#pragma once
// Rich presence: two lines about what the player is doing (details, state) that the Discord
// desktop client shows beside the player's name. The client exists while Discord runs and an
// application id is configured (SetApplicationId, or the environment variable
// ZUDAV_DISCORD_APP_ID); otherwise it does not exist and the lines go nowhere. Nothing here waits
// on the service: updates are sent at the end of the frame, when the socket takes them.
#include <functional>
#include <string>

namespace zudav {

struct Presence {
  static bool exists();
  static void SetDetails(const std::string& details);
  static void SetState(const std::string& state);

  // The application the presence speaks for; empty leaves it to ZUDAV_DISCORD_APP_ID.
  static void SetApplicationId(const std::string& id);

  // Told of every change that the client takes, with both lines as they now stand.
  using Listener = std::function<void(const std::string& details, const std::string& state)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

}  // namespace zudav
