#pragma once
// A fresh engine for one test: build a scene in code or from a JSON snippet, step frames with a
// chosen frame time, script input, and read what was logged.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Input/ScriptedInputDevice.h"

namespace zudav::test {

struct LoggedLine {
  LogType type;
  std::string message;
};

class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 1);
  ~TestWorld();

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->activeScene(); }

  // Replaces the active scene with one read from scene-file text (the "objects" etc. of a scene file).
  void LoadJson(const std::string& sceneText, const std::string& sceneName = "Test");
  void Step(int frames = 1, float dt = 1.0f / 60.0f);

  // Input, applied at the start of the next frame and kept until changed.
  void Key(KeyCode key, bool down);
  void Button(const std::string& name, bool down);  // "Fire1", "Fire2", "Run"
  void Axis(const std::string& name, float value);  // "Mouse X", "Mouse ScrollWheel", "Forward", "Strafe"
  void Pointer(float x, float y);                    // pixels from the bottom-left corner

  SceneObject& Object(const std::string& name);  // fails the test when absent
  const std::vector<LoggedLine>& log() const { return log_; }
  int CountLog(LogType type) const;

 private:
  void Queue(InputCommand command);

  std::unique_ptr<Engine> engine_;
  ScriptedInputDevice* input_ = nullptr;
  std::vector<LoggedLine> log_;
  int hook_;
};

}  // namespace zudav::test
