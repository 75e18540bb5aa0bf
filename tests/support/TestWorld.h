#pragma once
// A fresh engine for one test: build a scene in code or from a JSON snippet, step frames with a
// chosen frame time, script input, seed the random source, and read what was loaded, played,
// watched and logged. The preference store is an empty one in memory.
#include <memory>
#include <string>
#include <vector>

#include "App/ScriptPlayer.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Input/ScriptedInputDevice.h"
#include "Platform/Prefs/PrefsStore.h"

namespace zudav::test {

struct LoggedLine {
  LogType type;
  std::string message;
};

struct WatchedValue {
  uint64_t frame;
  std::string path;
  Json value;
};

// Whole frames of `dt` that make up `seconds`, rounded to the nearest.
int FramesIn(float seconds, float dt = 1.0f / 60.0f);

class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 1);
  ~TestWorld();

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->activeScene(); }

  // Replaces the active scene with one read from scene-file text (the "objects" etc. of a scene file).
  void LoadJson(const std::string& sceneText, const std::string& sceneName = "Test");
  // The same from a scene file (e.g. ZUDAV_TEST_DATA "/scripts/world_doors.json"); its errors name the file.
  void LoadFile(const std::string& path, const std::string& sceneName = "Test");
  // Scene and asset files from this folder until the world ends.
  void UseAssets(const std::string& directory);
  void Step(int frames = 1, float dt = 1.0f / 60.0f);
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f) { Step(FramesIn(seconds, dt), dt); }
  void Seed(uint64_t seed);

  // Input, applied at the start of the next frame and kept until changed.
  void Key(KeyCode key, bool down);
  void Button(const std::string& name, bool down);  // "Fire1", "Fire2", "Run"
  void Axis(const std::string& name, float value);  // "Mouse X", "Mouse ScrollWheel", "Forward", "Strafe"
  void Pointer(float x, float y);                    // pixels from the bottom-left corner
  void Touch(int64_t finger, TouchPhase phase, float x, float y);
  // Lines of a runner script ("3 key Space down", "5 set Time.timeScale 0", "9 watch Scene.name");
  // a frame already begun counts as the next one. A bad line fails the test.
  void Script(const std::string& lines);

  SceneObject& Object(const std::string& name);  // fails the test when absent
  PrefsStore& prefs();
  const std::vector<LoggedLine>& log() const { return log_; }
  int CountLog(LogType type) const;
  const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }  // in the order activated
  const std::vector<SoundEvent>& sounds() const { return sounds_; }
  const std::vector<WatchedValue>& watched() const { return watched_; }

 private:
  void Queue(InputCommand command);

  std::unique_ptr<Engine> engine_;
  ScriptedInputDevice* input_ = nullptr;
  std::vector<std::unique_ptr<ScriptPlayer>> scripts_;
  std::vector<LoggedLine> log_;
  std::vector<std::string> loadedScenes_;
  std::vector<SoundEvent> sounds_;
  std::vector<WatchedValue> watched_;
  std::string assetsRoot_;  // restored when the world ends
  int hook_;
};

}  // namespace zudav::test
