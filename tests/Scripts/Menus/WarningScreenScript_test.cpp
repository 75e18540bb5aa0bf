/*
 * Checks which kinds of input dismiss the warning screen: a key, a mouse button or a gamepad
 * button loads the next scene, while mouse movement or no input leaves it up.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace zudav {
namespace {

const char* kWarning = R"({"objects": [
  {"id": "warning", "components": [{"type": "WarningScreenScript", "LoadScene": "Next"}]}
]})";

TEST(WarningScreenScript, TheFirstKeyOrButtonMovesOnAtOnce) {
  struct Case {
    const char* name;
    std::function<void(test::TestWorld&)> press;
    bool movesOn;
  };
  const Case cases[] = {
      {"a key", [](test::TestWorld& w) { w.Key(KeyCode::Space, true); }, true},
      {"a mouse click", [](test::TestWorld& w) { w.Key(KeyCode::Mouse0, true); }, true},
      {"a gamepad button", [](test::TestWorld& w) { w.Key(KeyCode::JoystickButton0, true); }, true},
      {"moving the mouse", [](test::TestWorld& w) { w.Axis("Mouse X", 3); }, false},
      {"nothing", [](test::TestWorld&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps a key held down in one from counting in the next.
    test::TestWorld world;
    world.UseAssets(std::string(ZUDAV_TEST_DATA) + "/menus_assets");
    world.LoadJson(kWarning, "Warning");
    // Three idle frames come first, so the scene must still be waiting when the input arrives.
    world.Step(3);
    c.press(world);
    world.Step();  // pressed in this frame, loaded at its end
    EXPECT_EQ(world.scene().name(), c.movesOn ? "Next" : "Warning");
  }
}

}  // namespace
}  // namespace zudav
