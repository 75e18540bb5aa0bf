/*
 * Update turns input into a jump height or a look-behind angle, and LateUpdate places the camera
 * from these and the player's transform. LateUpdate follows the frame's Update calls, so the
 * camera uses the place the player has just moved to. The jumpRope and gameOver flags of
 * PlayerScript choose among the three views.
 */
#include "Scripts/Player/CameraScript.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {

// Measured once in world axes, so the offset does not turn with the player.
void CameraScript::Start() { offset = transform().position() - player->transform().position(); }

void CameraScript::Update() {
  InputManager* input = InputManager::Instance();  // none once the application quits
  const auto held = [input](InputAction action) { return input && input->GetActionKey(action); };
  if (ps->jumpRope) {
    velocity -= gravity * Time::deltaTime;
    jumpHeight += velocity * Time::deltaTime;
    if (jumpHeight <= 0) {
      jumpHeight = 0;
      // Gravity keeps lowering velocity on the ground while the height is held at 0, and a jump
      // overwrites it. Jump repeats while held; Fire1 needs a new press.
      if (held(InputAction::Jump) || Input::GetButtonDown("Fire1")) velocity = initVelocity;
    }
    jumpHeightV3 = Vector3(0, jumpHeight, 0);
  } else {
    lookBehind = held(InputAction::LookBehind) ? 180 : 0;
  }
}

void CameraScript::LateUpdate() {
  const Transform& body = player->transform();
  transform().SetPosition(body.position() + offset);
  // gameOver is tested before the rope view, so losing during the rope still shows the face.
  if (!ps->jumpRope && !ps->gameOver) {
    transform().SetRotation(body.rotation() * math::AngleAxis(static_cast<float>(lookBehind), math::kUp));
  } else if (ps->gameOver) {
    // The teacher's face, from VelkoOffset.z along its facing and VelkoOffset.y up.
    const Transform& teacher = velko->transform();
    const Vector3 raise(0, VelkoOffset.y, 0);
    transform().SetPosition(teacher.position() + teacher.forward() * VelkoOffset.z + raise);
    // Aiming at a point raised by the same amount keeps the view level.
    transform().LookAt(teacher.position() + raise);
  } else {
    transform().SetPosition(body.position() + offset + jumpHeightV3);
    transform().SetRotation(body.rotation());
  }
}

ZUDAV_REGISTER(CameraScript) {
  Register<CameraScript>("CameraScript")
      .Field("player", &CameraScript::player).Required()
      .Field("ps", &CameraScript::ps).Required()
      .Field("velko", &CameraScript::velko).Required()
      .Field("VelkoOffset", &CameraScript::VelkoOffset)
      .Field("initVelocity", &CameraScript::initVelocity)
      .Field("velocity", &CameraScript::velocity)
      .Field("gravity", &CameraScript::gravity)
      .Field("offset", &CameraScript::offset)
      .Field("jumpHeight", &CameraScript::jumpHeight)
      .Field("jumpHeightV3", &CameraScript::jumpHeightV3);
}

}  // namespace zudav
