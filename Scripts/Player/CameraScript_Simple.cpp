/*
 * Records the distance from the player to the camera at start, then puts the camera at that
 * distance with the player's rotation in each LateUpdate.
 */
#include "Scripts/Player/CameraScript_Simple.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void CameraScript_Simple::Start() { offset = transform().position() - player->transform().position(); }

void CameraScript_Simple::LateUpdate() {
  // The offset stays in world axes, so a turning player turns the camera without swinging it
  // around.
  transform().SetPosition(player->transform().position() + offset);
  transform().SetRotation(player->transform().rotation() * math::AngleAxis(static_cast<float>(lookBehind), math::kUp));
}

ZUDAV_REGISTER(CameraScript_Simple) {
  Register<CameraScript_Simple>("CameraScript_Simple").Field("player", &CameraScript_Simple::player).Required();
}

}  // namespace zudav
