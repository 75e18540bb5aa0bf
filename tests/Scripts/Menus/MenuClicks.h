#pragma once
// Clicks as a player does: the pointer moves to a pixel, then the left button goes down and up,
// a frame for each.
#include "Platform/UI/RectTransform.h"
#include "support/TestWorld.h"

namespace zudav::test {

inline void ClickAt(TestWorld& world, Vector2 at) {
  world.Pointer(at.x, at.y);
  world.Step();
  world.Key(KeyCode::Mouse0, true);
  world.Step();
  world.Key(KeyCode::Mouse0, false);
  world.Step();
}

// Clicks the middle of a UI element.
inline void ClickOn(TestWorld& world, const std::string& name) {
  ClickAt(world, world.Object(name).GetComponent<RectTransform>()->screenRect().center());
}

// Story, then one of its levels on the screen that opens ("storyEasy", "storyNormal", "storyHard").
inline void StartStory(TestWorld& world, const std::string& level = "storyNormal") {
  ClickOn(world, "storyButton");
  world.Step();
  ClickOn(world, level);
}

}  // namespace zudav::test
