// The school's notebooks, as a player walking into their rooms sees them.
#include <gtest/gtest.h>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Physics.h"
#include "Scripts/World/DoorScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// A sprite reads the right way round looked at along its forward. Seen from the nearest door in
// plain view, which is the door of its room but where the room turns a corner, a notebook must read
// right as authored (its billboard turns it to the camera from its first frame on); a mirrored
// school would read wrong from nearly every door.
TEST(SchoolNotebooks, ReadTheRightWayRoundFromTheDoorsThatSeeThem) {
  test::TestWorld world;
  world.engine().LoadSceneNow("School");
  std::vector<SceneObject*> doors;
  for (const auto& o : world.scene().objects())
    if (o->GetComponent<DoorScript>()) doors.push_back(o.get());
  const std::vector<SceneObject*> notebooks = FindObjectsWithTag("Notebook");
  ASSERT_EQ(notebooks.size(), 30u);
  int readRight = 0;
  for (SceneObject* notebook : notebooks) {
    const Vector3 at = notebook->transform().position();
    const SceneObject* seen = nullptr;
    for (SceneObject* door : doors) {
      const Vector3 towards = door->transform().position() + Vector3(0, 5, 0) - at;
      const auto hit = Physics::Raycast(at, towards);
      const bool inView = hit && (hit->object == door || hit->object->transform().parent() == &door->transform());
      if (inView && (!seen || glm::distance(at, door->transform().position()) <
                                  glm::distance(at, seen->transform().position())))
        seen = door;
    }
    if (!seen) continue;
    const Vector3 view = at - seen->transform().position();
    readRight += glm::dot(notebook->transform().forward(), glm::normalize(Vector3(view.x, 0, view.z))) > 0.5f;
  }
  EXPECT_GE(readRight, 25) << "of 30";
}

}  // namespace
}  // namespace zudav
