#include "Scripts/Debug/ClickableTest.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {
namespace {
constexpr float kReach = 10;
}  // namespace

void ClickableTest::Start() {
  player = FindWithTag("Player");
}

// As with the notebooks, the tag is that of what was hit and the distance that of this object.
void ClickableTest::Update() {
  if (!Input::GetMouseButtonDown(0) || !player) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 pointer = Input::mousePosition();
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0)));
  if (!hit || !hit->object->CompareTag("Notebook")) return;
  if (math::Distance(player->transform().position(), transform().position()) >= kReach) return;
  if (test) test->PlayOneShot(testHit);
  gameObject().SetActive(false);
}

ZUDAV_REGISTER(ClickableTest) {
  Register<ClickableTest>("ClickableTest").Field("test", &ClickableTest::test).Field("testHit", &ClickableTest::testHit);
}

}  // namespace zudav
