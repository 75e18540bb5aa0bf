/*
 * Puts an object into the school's exit trigger with given notebook counts and checks which scene,
 * if any, gets loaded. The table covers the limit of 14 notebooks, the choice between the two
 * endings by failed notebooks, and an object that is not the player.
 */
#include "Scripts/GameFlow/ExitTriggerScript.h"

#include <gtest/gtest.h>

#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::SchoolFixture;

// The crate has a kinematic body so that it can set off the trigger as the player does. Only the
// check of who entered can then stop it.
constexpr const char* kExit = R"([
  {"id": "exit", "position": [0, 4, -30], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [6, 6, 6]},
    {"type": "ExitTriggerScript", "gc": "gc", "ResultsScene": "Results", "SecretScene": "Secret"}]},
  {"id": "crate", "position": [30, 4, 0], "components": [
    {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]}
])";

TEST(ExitTrigger, TheExitEndsAWonGameFrom14Notebooks) {
  struct Case {
    const char* who;
    int notebooks, failed;
    std::vector<std::string> loads;
  };
  const std::vector<Case> cases = {
      {"Player", 13, 0, {}},
      {"Player", 14, 0, {"Results"}},
      {"Player", 14, 13, {"Results"}},
      {"Player", 30, 14, {"Secret"}},
      {"crate", 14, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " " + std::to_string(c.notebooks) + "/" + std::to_string(c.failed));
    SchoolFixture s("story", kExit);
    s.world.Step();
    // Set after the first frame, so that nothing done at the start can overwrite the counts.
    s.gc().notebooks = c.notebooks;
    s.gc().failedNotebooks = c.failed;
    s.world.Object(c.who).transform().SetPosition({0, 4, -30});
    // A few frames for the physics to notice the overlap and for the load to be recorded.
    s.world.Step(3);
    EXPECT_EQ(s.Loads(), c.loads);
  }
}

}  // namespace
}  // namespace zudav
