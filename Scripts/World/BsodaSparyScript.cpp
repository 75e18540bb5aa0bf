/*
 * Drives its body along its own forward direction and counts down to its removal. Without a body
 * it stays where it is but still expires.
 */
#include "Scripts/World/BsodaSparyScript.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void BsodaSparyScript::Start() {
  rb = GetComponent<Rigidbody>();
  if (!rb) Log::Error("Soda spray \"" + gameObject().name + "\" has no Rigidbody: it cannot fly");
  else rb->velocity = transform().forward() * speed;
  // The field starts at 0, so without this the first Update would already remove the spray.
  lifeSpan = 30;
}

// Set again every frame, so that nothing it meets slows or deflects it.
void BsodaSparyScript::Update() {
  if (rb) rb->velocity = transform().forward() * speed;
  lifeSpan -= Time::deltaTime;
  if (lifeSpan < 0) Destroy(gameObject());
}

ZUDAV_REGISTER(BsodaSparyScript) {
  Register<BsodaSparyScript>("BsodaSparyScript").Field("speed", &BsodaSparyScript::speed);
}

}  // namespace zudav
