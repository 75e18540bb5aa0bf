/*
 * Sends the details line and then the state line, once, at start.
 */
#include "Scripts/Menus/ScenePresenceUpdater.h"

#include "Platform/Presence/Presence.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void ScenePresenceUpdater::Start() {
  // Without a presence service the texts are simply dropped, not kept for later.
  if (!Presence::exists()) return;
  Presence::SetDetails(newDetails);
  Presence::SetState(newState);
}

ZUDAV_REGISTER(ScenePresenceUpdater) {
  Register<ScenePresenceUpdater>("ScenePresenceUpdater")
      .Field("newDetails", &ScenePresenceUpdater::newDetails)
      .Field("newState", &ScenePresenceUpdater::newState);
}

}  // namespace zudav
