#pragma once

namespace zudav {

class Scene;

// A facility that takes part in the frame (physics, navigation, rendering, audio, input). The engine
// calls each phase on its subsystems in the order they were added.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void BeginFrame() {}                   // poll devices, form this frame's input
  virtual void PhysicsStep(float /*fixedDt*/) {} // once per fixed step, after FixedUpdate
  virtual void NavigationStep(float /*dt*/) {}   // after routines, with the frame's scaled time
  virtual void Present() {}                      // after LateUpdate: visibility, drawing
  virtual void EndFrame(float /*realDt*/) {}     // after destruction: mixing, pacing
  virtual void SceneActivated(Scene&) {}         // a loaded scene's objects are awake
  // A scene closes: what belongs to its objects can go at once, before they leave one by one.
  virtual void SceneClosing(Scene&) {}
};

}  // namespace zudav
