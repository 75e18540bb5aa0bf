// What the school's own objects make of contacts: the teacher catches only where it touches the
// player, and the characters' paths respect the classroom doors.
#include <gtest/gtest.h>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Navigation/NavAgent.h"
#include "Scripts/Player/PlayerScript.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

SceneObject& Named(test::TestWorld& world, const std::string& name) {
  for (const auto& o : world.scene().objects())
    if (o->name == name) return *o;
  throw std::runtime_error("no object " + name);
}

// Room x lies south of the wall at z = -80 (1 thick), the hallway north of it.
TEST(SchoolContacts, TheTeacherCatchesWhereItTouchesThePlayerNeverThroughAWall) {
  struct Case {
    const char* name;
    Vector3 teacher;
    bool caught;
  };
  const Case cases[] = {
      {"the teacher in the hallway, pressed against the wall", {112, 0, -79}, false},
      {"the teacher beside the player in the room", {112, 0, -84}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    world.engine().LoadSceneNow("School");
    world.Step();
    SceneObject& player = world.Object("Player");
    player.transform().SetPosition({112, 4, -82.01f});  // pressed against the wall from the room
    SceneObject& teacher = Named(world, "Velko");
    teacher.SetActive(true);
    ASSERT_TRUE(teacher.GetComponent<NavAgent>()->Warp(c.teacher));
    world.Step(3);
    EXPECT_EQ(player.GetComponent<PlayerScript>()->gameOver, c.caught)
        << "the teacher stands at " << teacher.transform().position().z;
  }
}

}  // namespace
}  // namespace zudav
